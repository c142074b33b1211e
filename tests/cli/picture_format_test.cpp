// The format of a picture command's file: its -o name's extension, or
// --format for a name without one; an extension that names no format, or
// disagrees with --format, is refused before anything is written.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/cli_fixture.h"

namespace kestrava {
namespace {

// Where each format's files begin: PNG's signature, JPEG's start of image,
// PDF's header and the XML declaration of SVG.
const std::string kPngMagic = "\x89PNG\r\n\x1a\n";
const std::string kJpegMagic = "\xff\xd8\xff";
const std::string kPdfMagic = "%PDF-";
const std::string kSvgMagic = "<?xml";

struct OutputCase {
  const char* command;  // the command's words
  const char* name;     // -o
  const char* format;   // --format, or empty
  int status;
  const char* magic;  // the file's first bytes, or null when none is written
};

const OutputCase kCases[] = {
    {"render chart", "x.png", "", 0, kPngMagic.c_str()},
    {"render chart", "x.jpg", "", 0, kJpegMagic.c_str()},
    {"render chart", "x.JPEG", "", 0, kJpegMagic.c_str()},
    {"render chart", "x.pdf", "", 0, kPdfMagic.c_str()},
    {"render chart", "x.svg", "", 0, kSvgMagic.c_str()},
    {"render chart", "x.bmp", "", 2, nullptr},
    {"render chart", "x", "", 0, kPngMagic.c_str()},
    {"render chart", "x", "jpeg", 0, kJpegMagic.c_str()},
    {"render chart", "x.svg", "svg", 0, kSvgMagic.c_str()},
    {"render chart", "x.png", "pdf", 2, nullptr},
    {"render chart", "x.jpg", "tiff", 2, nullptr},
    {"render sky", "x.jpeg", "", 0, kJpegMagic.c_str()},
    {"render sky", "x.gif", "", 2, nullptr},
    {"plot altitude Vega", "x.jpg", "", 0, kJpegMagic.c_str()},
    {"plot altitude Vega", "x.svg", "", 0, kSvgMagic.c_str()},
    {"plot altitude Vega", "x.txt", "", 2, nullptr},
};

class PictureFileFormat : public CliFixture, public ::testing::WithParamInterface<OutputCase> {
 protected:
  PictureFileFormat() : CliFixture(GetParam().command) {}
};

TEST_P(PictureFileFormat, TheFileIsInTheFormatItsNameOrFormatAsksFor) {
  const OutputCase& c = GetParam();
  std::vector<std::string> args = {"--dir",  KESTRAVA_DATA_DIR, "--date", "2026-01-15",
                                   "--time", "21:00:00",        "-o",     c.name};
  if (std::string(c.command) == "render chart") {
    args.insert(args.end(), {"--ra", "05h35.3m", "--dec", "-5"});
  }
  if (*c.format != '\0') args.insert(args.end(), {"--format", c.format});
  ASSERT_EQ(Run(args), c.status) << err_;
  const std::filesystem::path file = dir_ / c.name;
  if (c.magic == nullptr) {
    EXPECT_FALSE(std::filesystem::exists(file));
    // The message names what is wrong: the name, or the format given.
    const std::string wrong = *c.format != '\0' ? c.format : c.name;
    EXPECT_NE(err_.find(wrong), std::string::npos) << err_;
    EXPECT_EQ(err_.find('\n'), err_.size() - 1) << "one line: " << err_;
    return;
  }
  const std::string bytes = ReadBytes(file);
  EXPECT_EQ(bytes.substr(0, std::string(c.magic).size()), c.magic);
}

INSTANTIATE_TEST_SUITE_P(
    EveryName, PictureFileFormat, ::testing::ValuesIn(kCases), [](const auto& info) {
      std::string name = std::to_string(info.index) + "_" + info.param.name + "_" +
                         info.param.format;
      for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return name;
    });

}  // namespace
}  // namespace kestrava
