#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_fixture.h"

namespace kestrava {
namespace {

namespace fs = std::filesystem;

const fs::path kReferences = fs::path(KESTRAVA_TESTS_DIR) / "data";

struct ReferenceCase {
  std::string Name;
  std::vector<std::string> Words;  // sub-command first, then its options
};

// The case table next to the references: a name, then the command's words.
std::vector<ReferenceCase> ReadCases(const fs::path& table) {
  std::vector<ReferenceCase> cases;
  std::ifstream in(table);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    ReferenceCase entry;
    words >> entry.Name;
    for (std::string word; words >> word;) entry.Words.push_back(word);
    cases.push_back(entry);
  }
  return cases;
}

// Runs one case's words in a temporary directory; the words themselves are
// put in the command line, so the sub-command is part of them.
class ReferenceOutput : public CliFixture {
 protected:
  ReferenceOutput() : CliFixture("") {}
};

// The "key":value pairs of a one-line JSON object in order, values as written
// (nested objects and arrays are walked through, their keys kept).
std::vector<std::pair<std::string, std::string>> KeyValues(const std::string& json) {
  std::vector<std::pair<std::string, std::string>> pairs;
  for (size_t at = json.find('"'); at != std::string::npos; at = json.find('"', at + 1)) {
    const size_t close = json.find('"', at + 1);
    if (close == std::string::npos || close + 1 >= json.size() || json[close + 1] != ':') {
      at = close;
      continue;
    }
    const size_t start = close + 2;
    if (json[start] == '{' || json[start] == '[') {
      pairs.emplace_back(json.substr(at + 1, close - at - 1), "");
      at = start;
      continue;
    }
    size_t end = start;
    if (json[start] == '"') {
      end = json.find('"', start + 1) + 1;
    } else {
      end = json.find_first_of(",}]", start);
    }
    pairs.emplace_back(json.substr(at + 1, close - at - 1), json.substr(start, end - start));
    at = end - 1;
  }
  return pairs;
}

std::string SeventeenDigits(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

// Every key of the reference answer comes again, in order and with the same
// digits; azimuths, which the reference counts from the south, count from the
// north now: half a turn on.
void ExpectKeptKeys(const std::string& reference, const std::string& answer,
                    const std::string& name) {
  const auto kept = KeyValues(reference);
  const auto now = KeyValues(answer);
  size_t next = 0;
  for (const auto& [key, value] : kept) {
    while (next < now.size() && now[next].first != key) ++next;
    ASSERT_LT(next, now.size()) << name << ": " << key << " is missing";
    const std::string expected =
        key == "azimuth" ? SeventeenDigits(std::fmod(std::stod(value) + 180, 360)) : value;
    EXPECT_EQ(now[next].second, expected) << name << ": " << key;
    ++next;
  }
}

TEST_F(ReferenceOutput, PositionsJsonKeepsEveryBit) {
  const std::vector<ReferenceCase> cases = ReadCases(kReferences / "positions" / "cases.txt");
  ASSERT_GE(cases.size(), 5u);
  for (const ReferenceCase& entry : cases) {
    std::vector<std::string> args = entry.Words;
    args.insert(args.end(), {"--dir", KESTRAVA_DATA_DIR});
    ASSERT_EQ(Run(args), 0) << entry.Name << ": " << err_;
    ExpectKeptKeys(ReadBytes(kReferences / "positions" / (entry.Name + ".json")), out_, entry.Name);
  }
}

// The first pixel that differs, or an empty text when the pictures match.
std::string FirstDifference(const QImage& drawn, const QImage& reference) {
  if (drawn.size() != reference.size()) return "the sizes differ";
  for (int y = 0; y < drawn.height(); ++y) {
    for (int x = 0; x < drawn.width(); ++x) {
      if (drawn.pixel(x, y) != reference.pixel(x, y)) {
        return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") differs";
      }
    }
  }
  return "";
}

TEST_F(ReferenceOutput, RenderedPicturesMatchPixelForPixel) {
  const std::vector<ReferenceCase> cases = ReadCases(kReferences / "pictures" / "cases.txt");
  ASSERT_GE(cases.size(), 8u);
  for (const ReferenceCase& entry : cases) {
    std::vector<std::string> args = entry.Words;
    args.insert(args.end(), {"--dir", KESTRAVA_DATA_DIR, "-o", entry.Name + ".png"});
    ASSERT_EQ(Run(args), 0) << entry.Name << ": " << err_;
    const QImage drawn(QString::fromStdString((dir_ / (entry.Name + ".png")).string()));
    const QImage reference(
        QString::fromStdString((kReferences / "pictures" / (entry.Name + ".png")).string()));
    ASSERT_FALSE(reference.isNull()) << entry.Name;
    EXPECT_EQ(FirstDifference(drawn.convertToFormat(QImage::Format_RGB32),
                              reference.convertToFormat(QImage::Format_RGB32)),
              "")
        << entry.Name;
  }
}

}  // namespace
}  // namespace kestrava
