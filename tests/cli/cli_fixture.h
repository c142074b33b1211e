#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalog/temp_dir.h"

namespace kestrava {

// What one run of kestrava-cli left: its exit status and both output streams.
struct CliResult {
  int status = -1;
  std::string out;
  std::string err;
};

// Width and height from a PNG's header chunk; zero when it is no PNG.
inline std::pair<std::uint32_t, std::uint32_t> PngSize(const std::string& bytes) {
  if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
  auto big = [&](size_t at) {
    std::uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
  };
  return {big(16), big(20)};
}

// Runs one sub-command of kestrava-cli in a temporary directory of its own,
// which is also where a test puts KESTRAV.INI and the pictures land: the
// run's home holds it as the folder the window uses ($XDG_DATA_HOME/kestrava),
// so that a run without --dir reads it and never the real home. The
// computer's zone of these runs is Tokyo's, 9 hours ahead of UT all year
// since 1952, so that a run without --zone reads the clock of the published
// examples; a test may give another.
class CliFixture : public ::testing::Test {
 protected:
  explicit CliFixture(std::string words) : words_(std::move(words)) {}

  CliResult RunCli(const std::vector<std::string>& args) const {
    const std::string home = temp_.Root().string();
    std::string command = "cd '" + dir_.string() + "' && HOME='" + home + "' XDG_DATA_HOME='" +
                          home + "' TZ='" + zone_ + "' '" KESTRAVA_CLI "' " + words_;
    for (const std::string& arg : args) command += " '" + arg + "'";
    command += " >out.txt 2>err.txt";
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadBytes(dir_ / "out.txt"),
            ReadBytes(dir_ / "err.txt")};
  }

  // Runs like RunCli and keeps the two streams in out_ and err_.
  int Run(const std::vector<std::string>& args) {
    CliResult result = RunCli(args);
    out_ = std::move(result.out);
    err_ = std::move(result.err);
    return result.status;
  }

  // A data directory in the run's own, made afresh, that links to every
  // shipped file but `file`: that one is left out, or holds `bytes` when given.
  std::string ShippedDataBut(const std::string& file,
                             std::optional<std::string_view> bytes = std::nullopt) const {
    const std::filesystem::path data = dir_ / "data";
    std::filesystem::remove_all(data);
    std::filesystem::create_directory(data);
    for (const auto& entry : std::filesystem::directory_iterator(KESTRAVA_DATA_DIR)) {
      if (entry.path().filename() != file)
        std::filesystem::create_symlink(entry.path(), data / entry.path().filename());
    }
    if (bytes) temp_.Write("data/" + file, *bytes);
    return data.string();
  }

  TempDir temp_{"kestrava"};
  const std::filesystem::path dir_ = temp_.Path();
  std::string out_;
  std::string err_;
  std::string zone_ = "Asia/Tokyo";

 private:
  std::string words_;
};

}  // namespace kestrava
