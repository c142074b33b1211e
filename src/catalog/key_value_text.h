#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrava {

// The text without the blanks (spaces and tabs) at its ends.
std::string_view TrimmedBlanks(std::string_view text);

// A text of "key = value" lines that a save rewrites without losing anything
// it did not set: comments ("# ..."), blank lines, keys of other versions of
// the program and lines of no such form stay as they stand, in their order.
class KeyValueText {
 public:
  // Any line end is accepted; blanks around keys and values are dropped, and
  // a UTF-8 byte-order mark before the first line is no part of it.
  static KeyValueText Parse(std::string_view text);

  // The value of the key's last line, or nothing when no line has the key.
  std::optional<std::string_view> Value(std::string_view key) const;
  // Each key whose lines begin with the prefix, once, in the order of its first line.
  std::vector<std::string_view> KeysStartingWith(std::string_view prefix) const;
  // Lines (numbered from 1) that are neither a comment, blank, nor "key = value".
  std::vector<size_t> MalformedLines() const;

  // Puts the value into the key's last line, or adds "key = value" at the end,
  // after the comment lines given (each written as "# comment").
  void Set(std::string_view key, std::string_view value, std::string_view comment = {});

  // Drops every line of the key.
  void Remove(std::string_view key);

  // The text, each line ended by LF, with the byte-order mark it was read with.
  std::string Text() const;

 private:
  struct Line {
    std::string Raw;  // the line as read, or as Set wrote it
    std::string Key;  // empty for a comment, a blank or a malformed line
    std::string Value;
    bool Malformed = false;
  };
  Line* Find(std::string_view key);
  const Line* Find(std::string_view key) const;

  std::vector<Line> lines_;
  bool byteOrderMark_ = false;
};

}  // namespace kestrava
