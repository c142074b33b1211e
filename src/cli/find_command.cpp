#include "cli/find_command.h"

#include <array>
#include <cstdio>

#include "cli/angle_text.h"
#include "cli/command_line.h"
#include "search/name_index.h"
#include "search/object_card.h"

namespace kestrava {
namespace {

constexpr const char* kCommand = "find";

constexpr std::array<OptionDefinition, 4> kOptions{{
    {"dir", OptionKind::Value},
    {"limit", OptionKind::Value},
    {"json", OptionKind::Flag},
    {"help", OptionKind::Flag},
}};

constexpr const char* kUsage =
    "usage: kestrava-cli find TEXT [--limit N] [--json] [--dir DIR]\n"
    "\n"
    "The stars, deep-sky objects, constellations and bodies whose name or\n"
    "designation begins with TEXT, best first, each with its card. Any usual form\n"
    "works in any case: M31, \"M 31\", \"NGC 224\", \"Andromeda Galaxy\", Vega,\n"
    "\"alpha Lyr\", \"HIP 91262\", \"HD 172167\", Jupiter, Lyra. A misspelt name finds\n"
    "the names close to it.\n"
    "\n"
    "  --limit N   at most N matches, 1..100 (default: 5)\n"
    "  --json      an array of the matches instead of the cards\n"
    "  --dir DIR   where the name files are (default: the working directory)\n";

// A JSON string: quotes, backslashes and control characters escaped, the
// rest of the UTF-8 text as it is.
std::string JsonString(const std::string& text) {
  std::string json = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
      json += escaped;
    } else {
      json += c;
    }
  }
  return json + '"';
}

std::string JsonNumber(const std::optional<double>& value) {
  if (!value) return "null";
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", *value);
  return text;
}

std::string JsonOptionalString(const std::string& text) {
  return text.empty() ? "null" : JsonString(text);
}

void PrintCardJson(std::ostream& out, const ObjectCard& card) {
  out << "{\"name\":" << JsonString(card.Name) << ", \"designations\":[";
  for (size_t i = 0; i < card.Designations.size(); ++i) {
    out << (i == 0 ? "" : ", ") << JsonString(card.Designations[i]);
  }
  out << "], \"type\":" << JsonString(card.Type)
      << ", \"constellation\":" << JsonOptionalString(card.Constellation)
      << ", \"magnitude\":" << JsonNumber(card.Magnitude)
      << ", \"size\":" << JsonOptionalString(SizeText(card))
      << ", \"ra_j2000\":" << JsonNumber(card.RaJ2000Deg)
      << ", \"dec_j2000\":" << JsonNumber(card.DecJ2000Deg) << "}";
}

void PrintCardText(std::ostream& out, const ObjectCard& card) {
  const auto row = [&out](const char* label, const std::string& value) {
    if (!value.empty())
      out << "  " << label << std::string(15 - std::string(label).size(), ' ') << value << '\n';
  };
  out << card.Name << '\n';
  std::string designations;
  for (const std::string& d : card.Designations)
    designations += (designations.empty() ? "" : ", ") + d;
  row("designations", designations);
  row("type", card.Type);
  row("constellation", card.Constellation);
  if (card.Magnitude) {
    char magnitude[16];
    std::snprintf(magnitude, sizeof magnitude, "%.2f", *card.Magnitude);
    row("magnitude", magnitude);
  }
  row("size", SizeText(card));
  if (card.RaJ2000Deg && card.DecJ2000Deg) {
    row("RA, Dec J2000",
        RightAscensionText(*card.RaJ2000Deg) + "  " + DeclinationText(*card.DecJ2000Deg));
  }
}

}  // namespace

int RunFindCommand(std::span<const std::string> args, const CommandContext& context) {
  std::vector<std::string> words;
  std::vector<std::string> optionArgs;
  for (size_t i = 0; i < args.size(); ++i) {
    // The text is every argument that is not an option or an option's value.
    if (args[i].starts_with("--")) {
      optionArgs.push_back(args[i]);
      if ((args[i] == "--dir" || args[i] == "--limit") && i + 1 < args.size()) {
        optionArgs.push_back(args[++i]);
      }
    } else {
      words.push_back(args[i]);
    }
  }
  const ParseResult parsed = ParseOptions(optionArgs, kOptions);
  if (!parsed.Ok()) return ReportUsageError(context, kCommand, parsed.Error);
  const ParsedOptions& options = parsed.Options;
  if (options.Has("help")) {
    context.Out << kUsage;
    return 0;
  }
  std::string typed;
  for (const std::string& w : words) typed += (typed.empty() ? "" : " ") + w;
  if (typed.empty()) return ReportUsageError(context, kCommand, "give a name to find");
  size_t limit = 5;
  if (const auto text = options.Value("limit")) {
    std::string error;
    const std::optional<double> n = ReadBoundedNumber("limit", *text, 1, 100, error);
    if (!n) return ReportUsageError(context, kCommand, error);
    limit = static_cast<size_t>(*n);
  }

  const std::filesystem::path dir =
      options.Has("dir") ? std::filesystem::path(*options.Value("dir")) : context.WorkingDirectory;
  CommandMessages messages(context.Err, kCommand);
  CollectedMessages faults;
  const SkyCatalogue sky = LoadSkyCatalogue(dir, faults);
  for (const std::string& fault : faults.All()) messages.Report(fault);
  if (!faults.All().empty()) return 1;

  const NameIndex index(sky);
  const SearchAnswer answer = index.Find(typed, limit);
  if (answer.Matches.empty()) {
    messages.Report(NotFoundText(typed, answer));
    if (options.Has("json")) context.Out << "[]\n";
    return 1;
  }
  if (options.Has("json")) context.Out << '[';
  for (size_t i = 0; i < answer.Matches.size(); ++i) {
    const ObjectCard card = MakeObjectCard(sky, answer.Matches[i].Object);
    if (options.Has("json")) {
      if (i > 0) context.Out << ", ";
      PrintCardJson(context.Out, card);
    } else {
      if (i > 0) context.Out << '\n';
      PrintCardText(context.Out, card);
    }
  }
  if (options.Has("json")) context.Out << "]\n";
  return 0;
}

}  // namespace kestrava
