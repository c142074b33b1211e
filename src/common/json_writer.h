#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/number_writer.h"

namespace kestrava {

// Writes JSON into the end of a text as every command prints it: members and
// elements separated by ", ", a name and its value by ":" alone
// ({"mjd":51543.625, "bodies":[{"slot":1, "name":"Mercury"}]}). The writer
// puts the separators; the caller opens and closes what it opened.
class JsonWriter {
 public:
  explicit JsonWriter(std::string& text) : text_(text) {}

  JsonWriter& BeginObject();
  JsonWriter& EndObject();
  JsonWriter& BeginArray();
  JsonWriter& EndArray();
  // The name of the object's next member, whose value follows: one of the
  // program's own, of plain ASCII without quotes or backslashes.
  JsonWriter& Key(std::string_view name);

  JsonWriter& String(std::string_view text);
  // A number to that many significant digits (printf's "%.Ng"); null when it
  // is not finite, which JSON cannot write.
  JsonWriter& Number(double value, int digits = kRoundTripDigits);
  // The same, or null without a value.
  JsonWriter& Number(const std::optional<double>& value, int digits);
  // A number to that many decimals (printf's "%.Nf"), or null as above.
  JsonWriter& Fixed(double value, int decimals);
  JsonWriter& Whole(long long value);
  JsonWriter& Bool(bool value);
  JsonWriter& Null();

 private:
  // The ", " before every value but a container's first and a member's.
  void Separate();

  std::string& text_;
  bool first_ = true;      // nothing written yet in the open container
  bool afterKey_ = false;  // a member's name was just written
};

// Appends text as a JSON string: quotes, backslashes and the control
// characters (C0, DEL and C1) escaped (\", \\, \u001f), valid UTF-8 as it is,
// and each byte that is no part of valid UTF-8 as U+FFFD, so that the output
// is valid JSON whatever a file or a device sent.
void AppendJsonString(std::string& json, std::string_view text);
std::string JsonString(std::string_view text);

}  // namespace kestrava
