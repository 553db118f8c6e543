#pragma once
// A fresh temporary working folder for one test: the test runs inside it
// (every file of the programs is relative to the working folder) and it is
// removed with everything in it afterwards.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace testing_support {

class TestFolder {
 public:
  TestFolder() {
    char pattern[] = "/tmp/orvex-test-XXXXXX";
    path_ = mkdtemp(pattern);
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
  }
  ~TestFolder() {
    std::filesystem::current_path(previous_);
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

inline void writeFile(const std::string& name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary) << bytes;
}

inline std::string readFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline bool fileExists(const std::string& name) { return std::filesystem::exists(name); }

// Copies the shipped data files (profiles, Editor.ini, DispList.ini, fonts)
// into the current folder.
inline void copyShippedData() {
  for (const auto& entry : std::filesystem::directory_iterator(ORVEX_SOURCE_DIR "/data"))
    if (entry.is_regular_file())
      std::filesystem::copy_file(entry.path(), entry.path().filename(),
                                 std::filesystem::copy_options::overwrite_existing);
}

}  // namespace testing_support
