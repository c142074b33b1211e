#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kestrava {

// Where the program's messages to the user go: the windows show them in
// message boxes, kestrava-cli prints them to standard error. A message names
// the file or box and what is wrong with it.
class MessageSink {
 public:
  virtual ~MessageSink() = default;
  virtual void Report(std::string_view message) = 0;
};

// Keeps the messages in order; for tests and for showing them later.
class CollectedMessages : public MessageSink {
 public:
  void Report(std::string_view message) override { messages_.emplace_back(message); }
  const std::vector<std::string>& All() const { return messages_; }

 private:
  std::vector<std::string> messages_;
};

}  // namespace kestrava
