/*
 * Keeps a settings text as a list of lines, each held twice: as the raw text and as the key and
 * value parsed from it. Lookups go by the parsed half, while Text writes out the raw half, so a
 * change has to keep the two in step, as Set does. A line that nobody sets therefore comes back as
 * Parse read it, apart from its line end.
 */
#include "catalog/key_value_text.h"

#include <algorithm>

#include "catalog/text_input.h"

namespace kestrava {

std::string_view TrimmedBlanks(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

KeyValueText KeyValueText::Parse(std::string_view text) {
  KeyValueText parsed;
  parsed.byteOrderMark_ = text.starts_with(kUtf8ByteOrderMark);
  if (parsed.byteOrderMark_) text.remove_prefix(kUtf8ByteOrderMark.size());
  while (!text.empty()) {
    const size_t end = text.find_first_of("\r\n");
    const std::string_view raw = text.substr(0, end);
    size_t next = end == std::string_view::npos ? text.size() : end + 1;
    // CR LF counts as one line end; otherwise a blank line would appear after each line of such a
    // text and shift the numbers MalformedLines gives.
    if (end != std::string_view::npos && text[end] == '\r' && next < text.size() &&
        text[next] == '\n') {
      ++next;
    }
    text.remove_prefix(next);

    Line line{std::string(raw), {}, {}, false};
    const std::string_view content = TrimmedBlanks(raw);
    const size_t equals = content.find('=');
    if (!content.empty() && content.front() != '#') {
      // The first "=" splits the line, so "a = b = c" has the key "a" and the value "b = c". "a ="
      // has an empty value, but "= 5" has no key and is malformed.
      if (equals == std::string_view::npos || TrimmedBlanks(content.substr(0, equals)).empty()) {
        line.Malformed = true;
      } else {
        line.Key = TrimmedBlanks(content.substr(0, equals));
        line.Value = TrimmedBlanks(content.substr(equals + 1));
      }
    }
    parsed.lines_.push_back(std::move(line));
  }
  return parsed;
}

const KeyValueText::Line* KeyValueText::Find(std::string_view key) const {
  // Searched from the end, so that of duplicate keys the last one is both read and changed.
  for (auto line = lines_.rbegin(); line != lines_.rend(); ++line) {
    if (line->Key == key) return &*line;
  }
  return nullptr;
}

KeyValueText::Line* KeyValueText::Find(std::string_view key) {
  return const_cast<Line*>(static_cast<const KeyValueText*>(this)->Find(key));
}

// The view points into the stored line, so it must not be used after a Set or Remove that touches
// that line.
std::optional<std::string_view> KeyValueText::Value(std::string_view key) const {
  const Line* line = Find(key);
  if (line == nullptr) return std::nullopt;
  return line->Value;
}

std::vector<std::string_view> KeyValueText::KeysStartingWith(std::string_view prefix) const {
  std::vector<std::string_view> keys;
  for (const Line& line : lines_) {
    if (!line.Key.starts_with(prefix)) continue;
    if (std::find(keys.begin(), keys.end(), line.Key) == keys.end()) keys.push_back(line.Key);
  }
  return keys;
}

std::vector<size_t> KeyValueText::MalformedLines() const {
  std::vector<size_t> numbers;
  for (size_t i = 0; i < lines_.size(); ++i) {
    if (lines_[i].Malformed) numbers.push_back(i + 1);
  }
  return numbers;
}

void KeyValueText::Set(std::string_view key, std::string_view value, std::string_view comment) {
  std::string raw = std::string(key) + " =";
  if (!value.empty()) raw += " " + std::string(value);
  if (Line* line = Find(key)) {
    // An unchanged value leaves the raw line with its own spacing; a changed one replaces it with
    // the plain "key = value" form.
    if (line->Value != value) line->Raw = raw;
    line->Value = value;
    return;
  }
  if (!comment.empty()) {
    // A blank line parts the new comment from what stands before it, unless the text is empty or
    // already ends in a blank line.
    if (!lines_.empty() && !TrimmedBlanks(lines_.back().Raw).empty()) lines_.push_back({});
    lines_.push_back({"# " + std::string(comment), {}, {}, false});
  }
  lines_.push_back({std::move(raw), std::string(key), std::string(value), false});
}

void KeyValueText::Remove(std::string_view key) {
  std::erase_if(lines_, [key](const Line& line) { return line.Key == key; });
}

std::string KeyValueText::Text() const {
  std::string text(byteOrderMark_ ? kUtf8ByteOrderMark : std::string_view());
  for (const Line& line : lines_) {
    text += line.Raw;
    text += '\n';
  }
  return text;
}

}  // namespace kestrava
