// The shape of the house, read from the source tree: every #include goes to
// the file's own folder or a lower layer, so no subsystem depends on one
// above it and no two depend on each other, and no files include each other
// in a circle; Qt is known only to its backend and the GUI
// programs' main; the headless backend is known only to tests and tools.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The folder table: each folder is one layer, from the bottom. A file
// belongs to the folder with the longest matching prefix. A file includes
// only its own folder or a folder of a lower layer; two folders of one layer
// never include each other.
struct Folder {
  const char* path;
  int layer;
};
constexpr Folder kFolders[] = {
    {"platform/", 0},           // services: the platform interfaces
    {"serialport/", 0},         // services: the serial port layer
    {"signmodel/", 0},          // services: the sign's own reading of the wire
    {"platform/headless/", 1},  // backends of the platform
    {"platform/qt/", 1},
    {"editor/config/", 2},    // character codes, settings, texts, boxes, layout metrics
    {"editor/glyphs/", 3},    // sign fonts, built-in letters, dot metrics, colours
    {"editor/store/", 4},     // the message model
    {"editor/render/", 5},    // text layout, LED renderer, animation pictures
    {"editor/protocol/", 6},  // encoder, packets, sign link, send commands
    {"player/", 7},           // what a sign holds, as frames over time
    {"editor/toolbar/", 8},   // message bar, attribute toolbar, pop-ups, tips
    {"editor/app/", 9},       // start-up, the editor's run and its windows
    {"tools/common/", 10},    // what the command-line tools share
    {"editor/", 11},          // the programs: editor/main.cpp
    {"setup/", 11},
    {"tools/signtool/", 11},
    {"tools/virtualsign/", 11},
};

// The folder of a path: the longest prefix of the table it starts with.
const Folder* folderOf(const std::string& path) {
  const Folder* best = nullptr;
  for (const Folder& folder : kFolders) {
    const std::size_t length = std::char_traits<char>::length(folder.path);
    if (path.compare(0, length, folder.path) == 0 &&
        (!best || length > std::char_traits<char>::length(best->path)))
      best = &folder;
  }
  return best;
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

TEST(IncludeLayers, EveryFileIncludesItsOwnFolderOrALowerLayer) {
  const std::vector<Include> includes = includesOfTree();
  ASSERT_GT(includes.size(), 100u);  // the tree was found
  for (const Include& i : includes) {
    if (i.angled) continue;
    const Folder* from = folderOf(i.file);
    const Folder* to = folderOf(i.target);
    ASSERT_NE(from, nullptr) << i.file << " lies in no folder of the table";
    if (!to || to == from) continue;  // not one of ours, or its own folder
    EXPECT_LT(to->layer, from->layer) << where(i) << " (" << from->path << " is layer "
                                      << from->layer << ", " << to->path << " layer "
                                      << to->layer << ")";
  }
}

// The files of the tree as a graph of their includes: no file reaches
// itself, also within one folder, where the layer rule allows every include.
TEST(IncludeLayers, NoFilesIncludeEachOtherInACircle) {
  std::map<std::string, std::vector<std::string>> graph;
  for (const Include& i : includesOfTree())
    if (!i.angled) graph[i.file].push_back(i.target);
  // Depth first, colouring each file while its includes are walked: meeting
  // a coloured file again closes a circle, which the path on the stack shows.
  std::map<std::string, int> state;  // 0 unseen, 1 on the stack, 2 done
  std::vector<std::string> stack;
  std::string circle;
  std::function<void(const std::string&)> visit = [&](const std::string& file) {
    state[file] = 1;
    stack.push_back(file);
    for (const std::string& target : graph[file]) {
      if (!circle.empty()) break;
      if (state[target] == 1) {
        const auto at = std::find(stack.begin(), stack.end(), target);
        for (auto it = at; it != stack.end(); ++it) circle += *it + " -> ";
        circle += target;
      } else if (state[target] == 0) {
        visit(target);
      }
    }
    stack.pop_back();
    state[file] = 2;
  };
  for (const auto& [file, targets] : graph)
    if (state[file] == 0 && circle.empty()) visit(file);
  EXPECT_EQ(circle, "") << "files include each other in a circle";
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

// Every file of ours that `file` includes, also through other files.
std::vector<std::string> reachedFrom(const std::string& file) {
  std::map<std::string, std::vector<std::string>> graph;
  for (const Include& i : includesOfTree())
    if (!i.angled) graph[i.file].push_back(i.target);
  std::vector<std::string> reached;
  std::function<void(const std::string&)> visit = [&](const std::string& from) {
    for (const std::string& target : graph[from]) {
      if (std::find(reached.begin(), reached.end(), target) != reached.end()) continue;
      reached.push_back(target);
      visit(target);
    }
  };
  visit(file);
  return reached;
}

bool startsWithAny(const std::string& path, std::initializer_list<const char*> prefixes) {
  return std::any_of(prefixes.begin(), prefixes.end(),
                     [&](const char* prefix) { return path.rfind(prefix, 0) == 0; });
}

// The store is a model: none of its files reaches the window system's
// interface (windows, their messages, dialogs and controls), so it can hold
// no window, no window handle and no control.
TEST(IncludeLayers, TheStoreKnowsNoWindowSystem) {
  const fs::path root = ORVEX_SOURCE_DIR;
  for (const auto& entry : fs::directory_iterator(root / "editor/store")) {
    if (!isSource(entry.path())) continue;
    const std::string file = fs::relative(entry.path(), root).generic_string();
    for (const std::string& reached : reachedFrom(file))
      EXPECT_FALSE(startsWithAny(
          reached, {"platform/window.h", "platform/messages.h", "platform/dialogs.h"}))
          << file << " reaches " << reached;
  }
}

// signtool set types a text with the store alone: what it is built from
// reaches no window system backend and none of the editor's windows or bars,
// so it cannot make a window.
TEST(IncludeLayers, SigntoolSetMakesNoWindow) {
  const std::vector<std::string> reached = reachedFrom("tools/signtool/set_command.cpp");
  ASSERT_FALSE(reached.empty());
  for (const std::string& file : reached)
    EXPECT_FALSE(startsWithAny(
        file, {"platform/headless/", "platform/qt/", "editor/toolbar/", "editor/app/window_set.h",
               "editor/app/editor_screen.h", "editor/app/view_updates.h"}))
        << "signtool set reaches " << file;
}

}  // namespace
