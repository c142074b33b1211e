#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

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

 private:
  std::filesystem::path root_;
  std::filesystem::path path_;
};

inline std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace kestrava
