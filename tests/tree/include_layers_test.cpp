// The shape of the house, read from the source tree: every #include goes to
// the same layer or a lower one, so no subsystem depends on one above it and
// no two depend on each other; Qt is known only to its backend and the GUI
// programs' main; the headless backend is known only to tests and tools.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Layers from the bottom. A path belongs to the first rule whose prefix it
// starts with. The shell and the preview hold two layers each: the shell's
// settings, texts and boxes serve everything while its start-up uses
// everything; the preview's fonts and dot metrics serve the line breaking of
// the store while its layout and renderer draw the store's message.
struct LayerRule {
  const char* prefix;
  int layer;
};
constexpr LayerRule kLayers[] = {
    {"platform/qt/", 1},
    {"platform/headless/", 1},
    {"platform/", 0},
    {"serialport/", 0},
    {"signmodel/", 0},
    {"editor/shell/character_codes", 2},
    {"editor/shell/texts", 2},
    {"editor/shell/boxes", 2},
    {"editor/shell/settings", 2},
    {"editor/shell/layout_metrics", 2},
    {"editor/preview/sign_fonts", 3},
    {"editor/preview/preview_", 3},
    {"editor/preview/led_preview", 3},
    {"editor/preview/builtin_letters", 3},
    {"editor/preview/animation_codes", 3},
    {"editor/store/", 4},
    {"editor/preview/", 5},
    {"editor/protocol/", 6},
    {"player/", 6},
    {"editor/toolbar/", 7},
    {"editor/shell/", 8},
    {"editor/", 9},
    {"setup/", 9},
    {"tools/", 10},
};

int layerOf(const std::string& path) {
  for (const LayerRule& rule : kLayers)
    if (path.rfind(rule.prefix, 0) == 0) return rule.layer;
  return -1;
}

bool isSource(const fs::path& p) {
  const std::string ext = p.extension().string();
  return ext == ".h" || ext == ".cpp";
}

struct Include {
  std::string file;  // the including file, relative to the source tree
  int line;
  std::string target;  // what is included, as written between the marks
  bool angled;
};

std::vector<Include> includesOfTree() {
  std::vector<Include> found;
  const fs::path root = ORVEX_SOURCE_DIR;
  for (const char* top : {"platform", "serialport", "signmodel", "player", "editor", "setup", "tools"}) {
    if (!fs::exists(root / top)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
      if (!entry.is_regular_file() || !isSource(entry.path())) continue;
      const std::string file = fs::relative(entry.path(), root).generic_string();
      std::ifstream in(entry.path());
      std::string text;
      for (int line = 1; std::getline(in, text); ++line) {
        const std::size_t at = text.find("#include ");
        if (at != 0) continue;
        const std::size_t open = text.find_first_of("\"<", at);
        const std::size_t close = text.find_first_of("\">", open + 1);
        if (open == std::string::npos || close == std::string::npos) continue;
        found.push_back({file, line, text.substr(open + 1, close - open - 1), text[open] == '<'});
      }
    }
  }
  return found;
}

std::string where(const Include& i) {
  return i.file + ":" + std::to_string(i.line) + " includes " + i.target;
}

TEST(IncludeLayers, NoFileIncludesAHigherLayer) {
  const std::vector<Include> includes = includesOfTree();
  ASSERT_GT(includes.size(), 100u);  // the tree was found
  for (const Include& i : includes) {
    if (i.angled) continue;
    const int from = layerOf(i.file);
    const int to = layerOf(i.target);
    ASSERT_GE(from, 0) << i.file << " lies in no layer";
    if (to < 0) continue;  // not one of ours
    EXPECT_LE(to, from) << where(i);
  }
}

TEST(IncludeLayers, QtStaysInItsBackendAndTheGuiPrograms) {
  for (const Include& i : includesOfTree()) {
    const bool qt = i.target.rfind("Q", 0) == 0 || i.target.rfind("qt", 0) == 0;
    if (!qt || !i.angled) continue;
    const bool allowed = i.file.rfind("platform/qt/", 0) == 0 || i.file == "editor/main.cpp" ||
                         i.file == "setup/main.cpp" || i.file == "tools/virtualsign/main.cpp";
    EXPECT_TRUE(allowed) << where(i);
  }
}

TEST(IncludeLayers, OnlyToolsKnowTheHeadlessBackend) {
  for (const Include& i : includesOfTree()) {
    if (i.target.rfind("platform/headless/", 0) != 0) continue;
    const bool allowed =
        i.file.rfind("platform/headless/", 0) == 0 || i.file.rfind("tools/", 0) == 0;
    EXPECT_TRUE(allowed) << where(i);
  }
}

}  // namespace
