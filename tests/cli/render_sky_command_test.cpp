#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace kestrava {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Width and height from a PNG's header chunk; zero when it is no PNG.
std::pair<std::uint32_t, std::uint32_t> PngSize(const std::string& bytes) {
  if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
  auto big = [&](size_t at) {
    std::uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
  };
  return {big(16), big(20)};
}

// Runs "kestrava-cli render sky" in a temporary directory of its own.
class RenderSkyCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "kestrava-render-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  int Run(const std::vector<std::string>& args) {
    std::string command = "cd '" + dir_.string() + "' && '" KESTRAVA_CLI "' render sky";
    for (const std::string& arg : args) command += " '" + arg + "'";
    command += " >out.txt 2>err.txt";
    const int raw = std::system(command.c_str());
    err_ = ReadAll(dir_ / "err.txt");
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }

  fs::path dir_;
  std::string err_;
};

const std::vector<std::string> kJanuaryEvening = {
    "--dir",    KESTRAVA_DATA_DIR, "--date", "2026-01-15", "--time",
    "21:00:00", "--longitude",     "140",    "--latitude", "35"};

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

TEST_F(RenderSkyCommand, PictureSizeFollowsTheScale) {
  ASSERT_EQ(Run(With(kJanuaryEvening, {"-o", "sky.png"})), 0) << err_;
  EXPECT_EQ(PngSize(ReadAll(dir_ / "sky.png")), std::make_pair(455u, 367u));
  ASSERT_EQ(Run(With(kJanuaryEvening,
                     {"--scale", "2", "--layers", "star,grid,nebula,marks", "--bw", "--click",
                      "600,900", "--click", "700,500", "--output", "big.png"})),
            0)
      << err_;
  EXPECT_EQ(PngSize(ReadAll(dir_ / "big.png")), std::make_pair(910u, 734u));
}

TEST_F(RenderSkyCommand, BadArgumentsGetOneLineAndStatusTwo) {
  const std::vector<std::string> cases[] = {
      {"--date", "2026-02-30", "-o", "a.png"},
      {"--date", "1899-12-31", "-o", "a.png"},
      {"--time", "25:00:00", "-o", "a.png"},
      {"--latitude", "91", "-o", "a.png"},
      {"--layers", "stars", "-o", "a.png"},
      {"--click", "600", "-o", "a.png"},
      {"--click", "1300,10", "-o", "a.png"},
      {"--scale", "0", "-o", "a.png"},
      {"--colour", "-o", "a.png"},
      {"--time", "21:00:00"},
  };
  for (const std::vector<std::string>& args : cases) {
    EXPECT_EQ(Run(args), 2) << args[0] << " " << args[1];
    EXPECT_EQ(std::count(err_.begin(), err_.end(), '\n'), 1) << err_;
    EXPECT_EQ(err_.rfind("kestrava-cli render sky: ", 0), 0u) << err_;
  }
  EXPECT_FALSE(fs::exists(dir_ / "a.png"));
}

TEST_F(RenderSkyCommand, MissingSettingsFileEndsWithItsMessage) {
  EXPECT_EQ(Run({"-o", "a.png"}), 1);
  EXPECT_NE(err_.find("KESTRAV.INI"), std::string::npos) << err_;
  EXPECT_FALSE(fs::exists(dir_ / "a.png"));
}

}  // namespace
}  // namespace kestrava
