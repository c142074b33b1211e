/*
 * Turns command-line arguments into options and checked numbers, reporting bad input as one line
 * of text for the caller to print. SplitWords can first part a command's words from the rest, and
 * ParseOptions then checks what is left against the same kind of option table and fills a
 * ParsedOptions. The bounded readers take values from there and convert them through
 * ReadDecimalArgument. Failures come back as an error string with an empty or false result, so
 * callers have to test the result before using the value.
 */
#include "cli/command_line.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "common/number_text.h"

namespace kestrava {

bool ParsedOptions::Has(std::string_view name) const {
  return values_.find(name) != values_.end();
}

// A flag that was given yields an empty string, not nothing, because ParseOptions stores one for
// it. With several values the last one is returned.
std::optional<std::string> ParsedOptions::Value(std::string_view name) const {
  const auto found = values_.find(name);
  if (found == values_.end() || found->second.empty()) return std::nullopt;
  return found->second.back();
}

std::vector<std::string> ParsedOptions::Values(std::string_view name) const {
  const auto found = values_.find(name);
  return found == values_.end() ? std::vector<std::string>{} : found->second;
}

void ParsedOptions::Add(std::string_view name, std::string value) {
  // The lookups above search by string_view through std::less<>, but operator[] needs a real
  // string as its key.
  values_[std::string(name)].push_back(std::move(value));
}

// Stops at the first bad argument. The options read before it stay in the result, so Ok() has to
// be checked first.
ParseResult ParseOptions(std::span<const std::string> args,
                         std::span<const OptionDefinition> known) {
  ParseResult result;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (!arg.starts_with("--")) {
      result.Error = "unexpected argument '" + std::string(arg) + "'";
      return result;
    }
    const size_t equals = arg.find('=');
    // The name ends at the first equals sign: "--dir=a=b" has it at index 5, which gives the 3
    // characters "dir" and leaves "a=b" as the value.
    const std::string_view name =
        arg.substr(2, equals == std::string_view::npos ? arg.npos : equals - 2);
    const auto definition = std::find_if(known.begin(), known.end(),
                                         [&](const OptionDefinition& d) { return d.Name == name; });
    const std::string option = "--" + std::string(name);
    if (definition == known.end()) {
      result.Error = "unknown option " + option;
      return result;
    }
    if (definition->Kind == OptionKind::Flag) {
      // Even "--json=" with nothing after the sign is refused for a flag.
      if (equals != std::string_view::npos) {
        result.Error = option + " takes no value";
        return result;
      }
      result.Options.Add(name, "");
      continue;
    }
    if (definition->Kind == OptionKind::Value && result.Options.Has(name)) {
      result.Error = option + " is given more than once";
      return result;
    }
    if (equals != std::string_view::npos) {
      // This form accepts an empty value and one that starts with "--", which the separate form
      // below refuses.
      result.Options.Add(name, std::string(arg.substr(equals + 1)));
    } else if (i + 1 < args.size() && !args[i + 1].starts_with("--")) {
      // Advancing i here keeps the value from being read as an argument of its own.
      result.Options.Add(name, args[++i]);
    } else {
      result.Error = option + " needs a value";
      return result;
    }
  }
  return result;
}

WordsAndOptions SplitWords(std::span<const std::string> args,
                           std::span<const OptionDefinition> known, size_t mostWords) {
  WordsAndOptions split;
  for (size_t i = 0; i < args.size(); ++i) {
    // With mostWords 1, "show --dir d extra" gives the word "show" and the options "--dir", "d",
    // "extra"; ParseOptions then refuses "extra".
    if (!args[i].starts_with("--") && split.Words.size() < mostWords) {
      split.Words.push_back(args[i]);
      continue;
    }
    split.Options.push_back(args[i]);
    // Only the exact "--name" matches: "--name=value" already carries its value and must not take
    // the next argument.
    const bool takesValue = std::ranges::any_of(known, [&](const OptionDefinition& d) {
      return d.Kind != OptionKind::Flag && args[i] == "--" + std::string(d.Name);
    });
    // The value moves along with its option, or it would be counted as a word. No check for "--"
    // is made here, as ParseOptions does that.
    if (takesValue && i + 1 < args.size()) split.Options.push_back(args[++i]);
  }
  return split;
}

std::optional<double> ReadDecimalArgument(std::string_view text) {
  // from_chars accepts no leading plus, so one is dropped. "+-5" keeps its plus and so fails, as
  // does "++5" after losing one.
  if (text.starts_with('+') && text.size() > 1 && text[1] != '-') text.remove_prefix(1);
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars reads "inf" and "nan" as numbers, hence the finite test; "1e999" fails as out of
  // range, and "12x" because reading stops before the end.
  if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string Quoted(const std::string& text) {
  return "'" + text + "'";
}

std::optional<double> ReadBoundedNumber(std::string_view option, const std::string& text,
                                        double lowest, double highest, std::string& error) {
  const std::optional<double> value = ReadDecimalArgument(text);
  if (!value) {
    error = "--" + std::string(option) + ": " + Quoted(text) + " is not a number";
    return std::nullopt;
  }
  // Both bounds are themselves allowed. The message shows the number as it was typed.
  if (*value < lowest || *value > highest) {
    error = "--" + std::string(option) + ": " + text + " is outside " + PlainNumberText(lowest) +
            ".." + PlainNumberText(highest);
    return std::nullopt;
  }
  return value;
}

// True means that the caller can go on, whether or not the option was given; on failure value
// keeps what it held.
bool ReadBoundedOption(const ParsedOptions& options, std::string_view name, double lowest,
                       double highest, double& value, std::string& error) {
  const std::optional<std::string> text = options.Value(name);
  if (!text) return true;
  const std::optional<double> read = ReadBoundedNumber(name, *text, lowest, highest, error);
  if (read) value = *read;
  return read.has_value();
}

}  // namespace kestrava
