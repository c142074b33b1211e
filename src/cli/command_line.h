#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kestrava {

// Exit status of a command line that cannot be used as written.
inline constexpr int kUsageExitStatus = 2;

// How one long option of a sub-command is written.
enum class OptionKind {
  Flag,      // --name, without a value
  Value,     // --name VALUE or --name=VALUE, at most once
  Repeated,  // like Value, any number of times, kept in order
};

struct OptionDefinition {
  std::string_view Name;  // without the leading "--"
  OptionKind Kind;
};

// Options of one kind: OptionsOf(OptionKind::Flag, "json", "bw").
template <typename... Names>
constexpr std::array<OptionDefinition, sizeof...(Names)> OptionsOf(OptionKind kind,
                                                                   Names... names) {
  return {OptionDefinition{names, kind}...};
}

// The options of several tables, a command's own and those it shares, in
// the order given.
template <size_t... N>
constexpr std::array<OptionDefinition, (N + ...)> JoinedOptions(
    const std::array<OptionDefinition, N>&... tables) {
  std::array<OptionDefinition, (N + ...)> all{};
  auto next = all.begin();
  ((next = std::copy(tables.begin(), tables.end(), next)), ...);
  return all;
}

// Every command answers --help with its usage.
inline constexpr auto kHelpOption = OptionsOf(OptionKind::Flag, "help");

// The options found on one command line.
class ParsedOptions {
 public:
  bool Has(std::string_view name) const;
  // The value of a Value option, or nothing when it was not given.
  std::optional<std::string> Value(std::string_view name) const;
  // Every value of a Repeated option, in command-line order.
  std::vector<std::string> Values(std::string_view name) const;
  void Add(std::string_view name, std::string value);

 private:
  std::map<std::string, std::vector<std::string>, std::less<>> values_;
};

struct ParseResult {
  ParsedOptions Options;
  // Empty when the line was read; otherwise one line naming the argument.
  std::string Error;
  bool Ok() const { return Error.empty(); }
};

// Reads the arguments that follow the sub-command's words. Every argument must
// be one of the known options; a Value option takes the next argument unless
// that starts with "--", so "--longitude -120" works.
ParseResult ParseOptions(std::span<const std::string> args,
                         std::span<const OptionDefinition> known);

// The words of a command line apart from its options and their values: the
// first `mostWords` arguments that are neither, the others left among the
// options for the option reader to refuse.
struct WordsAndOptions {
  std::vector<std::string> Words;
  std::vector<std::string> Options;
};
WordsAndOptions SplitWords(std::span<const std::string> args,
                           std::span<const OptionDefinition> known, size_t mostWords);

// A decimal number such as "135", "-35.5", "+35" or "1e2", the whole text and
// nothing else; nothing for "abc", "", "12x", "nan" or "inf".
std::optional<double> ReadDecimalArgument(std::string_view text);

// "'text'".
std::string Quoted(const std::string& text);

// An option that takes one of two words, each for a value: `value` is left
// as it is when the option is not given. False, with "--NAME: 'WORD' is
// neither FIRST nor SECOND" in error, for another word.
template <typename Value>
bool ReadOneOfTwoWords(const ParsedOptions& options, std::string_view name,
                       std::pair<std::string_view, Value> first,
                       std::pair<std::string_view, Value> second, Value& value,
                       std::string& error) {
  const std::optional<std::string> text = options.Value(name);
  if (!text) return true;
  if (*text != first.first && *text != second.first) {
    error = "--" + std::string(name) + ": " + Quoted(*text) + " is neither " +
            std::string(first.first) + " nor " + std::string(second.first);
    return false;
  }
  value = *text == first.first ? first.second : second.second;
  return true;
}

// A number given to --option within lowest..highest, or the message naming it.
std::optional<double> ReadBoundedNumber(std::string_view option, const std::string& text,
                                        double lowest, double highest, std::string& error);

// The number of --name into value when the option is given, by
// ReadBoundedNumber; value is left as it is otherwise. False with the message
// in error.
bool ReadBoundedOption(const ParsedOptions& options, std::string_view name, double lowest,
                       double highest, double& value, std::string& error);

}  // namespace kestrava
