#pragma once
// A file that exists but cannot be read, made in one of three ways. Tests
// may run as root, whom permissions do not stop: a file without read
// permission is then still readable, and makeUnreadable says so, so that the
// test can skip that way alone and say why.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>

namespace testing_support {

enum class Unreadable {
  noPermission,  // the file with its bytes, mode 000: "Permission denied"
  folder,        // an empty folder in its place: "Is a directory"
  symlinkLoop,   // a link to itself: "Too many levels of symbolic links"
};

// The name of each way, for test names, and the reason the system gives.
struct UnreadableWay {
  const char* name;
  const char* reason;
};
inline constexpr UnreadableWay kUnreadableWays[] = {
    {"NoReadPermission", "Permission denied"},
    {"AFolderInItsPlace", "Is a directory"},
    {"ALinkToItself", "Too many levels of symbolic links"},
};
inline const char* unreadableName(Unreadable how) { return kUnreadableWays[int(how)].name; }
inline const char* unreadableReason(Unreadable how) { return kUnreadableWays[int(how)].reason; }
inline void PrintTo(Unreadable how, std::ostream* out) { *out << unreadableName(how); }

// For INSTANTIATE_TEST_SUITE_P: every way, and a test named after each.
inline const auto kEveryUnreadableWay =
    ::testing::Values(Unreadable::noPermission, Unreadable::folder, Unreadable::symlinkLoop);
inline std::string unreadableTestName(const ::testing::TestParamInfo<Unreadable>& info) {
  return unreadableName(info.param);
}

// Makes `name` exist and be unreadable to this process. False when this way
// cannot do it here (root reads a file whatever its mode).
inline bool makeUnreadable(const std::string& name, Unreadable how) {
  std::error_code ignored;
  switch (how) {
    case Unreadable::noPermission: {
      chmod(name.c_str(), 0);
      std::FILE* f = std::fopen(name.c_str(), "rb");
      if (f == nullptr) return true;
      std::fclose(f);
      return false;
    }
    case Unreadable::folder:
      std::filesystem::remove(name, ignored);
      return std::filesystem::create_directory(name);
    case Unreadable::symlinkLoop:
      std::filesystem::remove(name, ignored);
      std::filesystem::create_symlink(name, name);
      return true;
  }
  return false;
}

// What stands at `name` now, to see that nothing wrote over it or removed
// it: the bytes of a file (read with its mode lifted for a moment), "folder"
// or "link".
inline std::string whatStandsAt(const std::string& name) {
  namespace fs = std::filesystem;
  const fs::file_status status = fs::symlink_status(name);
  if (fs::is_symlink(status)) return "link";
  if (fs::is_directory(status)) return "folder";
  if (!fs::exists(status)) return "nothing";
  const fs::perms mode = status.permissions();
  fs::permissions(name, fs::perms::owner_read, fs::perm_options::add);
  std::string bytes;
  if (std::FILE* f = std::fopen(name.c_str(), "rb")) {
    char chunk[4096];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;) bytes.append(chunk, n);
    std::fclose(f);
  }
  fs::permissions(name, mode);
  return bytes;
}

}  // namespace testing_support
