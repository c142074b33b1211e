#include "common/json_writer.h"

#include <gtest/gtest.h>

#include <limits>

namespace kestrava {
namespace {

// The commands had two escapers: one wrote control characters as \u00XX,
// the telescope's dropped them; both passed any byte of 0x80 and more, so a
// broken name from a file or a device made the whole line invalid JSON.
TEST(JsonString, EscapesWhatJsonRequiresAndKeepsValidUtf8) {
  const struct {
    std::string_view text;
    std::string_view json;
  } cases[] = {
      {"Vega", "\"Vega\""},
      {"", "\"\""},
      {"say \"M 31\"", "\"say \\\"M 31\\\"\""},
      {"C:\\sky", "\"C:\\\\sky\""},
      // Control characters, where the escapers differed.
      {"a\nb", "\"a\\u000ab\""},
      {"\t\r", "\"\\u0009\\u000d\""},
      {std::string_view("\0x", 2), "\"\\u0000x\""},
      // DEL and the C1 controls too, so that no terminal showing the output obeys them.
      {"\x1f\x7f", "\"\\u001f\\u007f\""},
      {"\xC2\x9B" "2J", "\"\\u009b2J\""},
      // Valid UTF-8 of two, three and four bytes, as it is.
      {"Zürich", "\"Zürich\""},
      {"λ Oct, 20:00–23:00", "\"λ Oct, 20:00–23:00\""},
      {"\xF0\x9F\x94\xAD", "\"\xF0\x9F\x94\xAD\""},
      {"\xF4\x8F\xBF\xBF", "\"\xF4\x8F\xBF\xBF\""},
      // Bytes of no valid sequence: each one U+FFFD.
      {"\x80", "\"\\ufffd\""},
      {"Z\xFCrich", "\"Z\\ufffdrich\""},
      {"\xC3", "\"\\ufffd\""},
      {"\xE2\x82", "\"\\ufffd\\ufffd\""},
      {"\xC0\xAF", "\"\\ufffd\\ufffd\""},                        // an overlong "/"
      {"\xE0\x80\xAF", "\"\\ufffd\\ufffd\\ufffd\""},             // an overlong "/"
      {"\xED\xA0\x80", "\"\\ufffd\\ufffd\\ufffd\""},             // a surrogate
      {"\xF4\x90\x80\x80", "\"\\ufffd\\ufffd\\ufffd\\ufffd\""},  // past U+10FFFF
      {"\xFF\xFE", "\"\\ufffd\\ufffd\""},
  };
  for (const auto& c : cases) EXPECT_EQ(JsonString(c.text), c.json) << c.json;
}

TEST(JsonWriter, SeparatesMembersAndElementsAsTheCommandsPrint) {
  std::string text = "prefix ";
  JsonWriter json(text);
  json.BeginObject();
  json.Key("mjd").Number(51543.625);
  json.Key("method").String("true");
  json.Key("delta_t").Null();
  json.Key("place").BeginObject();
  json.Key("longitude").Number(13.4);
  json.Key("latitude").Number(0.1);
  json.EndObject();
  json.Key("empty").BeginArray().EndArray();
  json.Key("list").BeginArray();
  json.Whole(-3).Bool(true).Bool(false);
  json.BeginObject().Key("slot").Whole(10).EndObject();
  json.BeginArray().String("x").EndArray();
  json.EndArray();
  json.Key("fixed").Fixed(2.5, 3);
  json.EndObject();
  EXPECT_EQ(text,
            "prefix {\"mjd\":51543.625, \"method\":\"true\", \"delta_t\":null, "
            "\"place\":{\"longitude\":13.4, \"latitude\":0.10000000000000001}, \"empty\":[], "
            "\"list\":[-3, true, false, {\"slot\":10}, [\"x\"]], \"fixed\":2.500}");
}

TEST(JsonWriter, WritesNullForWhatJsonCannotHold) {
  std::string text;
  JsonWriter json(text);
  json.BeginArray();
  json.Number(std::numeric_limits<double>::quiet_NaN());
  json.Number(std::numeric_limits<double>::infinity(), 10);
  json.Fixed(-std::numeric_limits<double>::infinity(), 2);
  json.Number(std::optional<double>(), 10);
  json.Number(std::optional<double>(0.1), 10);
  json.EndArray();
  EXPECT_EQ(text, "[null, null, null, null, 0.1]");
}

}  // namespace
}  // namespace kestrava
