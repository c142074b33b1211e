#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace kestrava {

// A fresh directory under the system's temporary directory, removed with all
// it holds when the test ends; with a name, that directory in a fresh one.
class TempDir {
 public:
  explicit TempDir(std::string_view name = {}) {
    std::string pattern = (std::filesystem::temp_directory_path() / "kestrava-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make " << pattern;
    root_ = path_ = pattern;
    if (name.empty()) return;
    path_ = root_ / name;
    std::error_code error;
    if (!std::filesystem::create_directory(path_, error)) ADD_FAILURE() << "cannot make " << path_;
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(root_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // The fresh directory that holds Path(), or Path() itself when unnamed.
  const std::filesystem::path& Root() const { return root_; }

  // Writes the bytes as they stand into a file of this directory.
  std::filesystem::path Write(const std::string& name, std::string_view bytes) const {
    const std::filesystem::path file = path_ / name;
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file;
  }

  // Writes the bytes over a file in place and puts its times back, as a copy
  // that keeps times does: of the same size, only its change time tells it
  // from before. That time moves with the system's clock tick, so the writing
  // is repeated until it has moved.
  void RewriteKeepingTimes(const std::string& name, std::string_view bytes) const {
    const std::filesystem::path file = path_ / name;
    struct stat before {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);
    struct stat after {};
    do {
      Write(name, bytes);
      const struct timespec times[2] = {before.st_atim, before.st_mtim};
      ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
      ASSERT_EQ(::stat(file.c_str(), &after), 0);
    } while (after.st_ctim.tv_sec == before.st_ctim.tv_sec &&
             after.st_ctim.tv_nsec == before.st_ctim.tv_nsec);
    ASSERT_EQ(after.st_ino, before.st_ino);
    ASSERT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
  }

 private:
  std::filesystem::path root_;
  std::filesystem::path path_;
};

inline std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace kestrava
