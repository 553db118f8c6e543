#include "platform/panel_templates.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <optional>

#include "platform/regular_file.h"
#include "platform/windows1252.h"

namespace platform {
namespace {

// A panel file is a few hundred bytes; anything near this is no panel file.
constexpr std::size_t kMaxFileSize = 64 * 1024;
constexpr std::string_view kExtension = ".panel";

struct KindName {
  std::string_view name;
  ControlKind kind;
};
constexpr KindName kKinds[] = {
    {"push", ControlKind::PushButton}, {"picture", ControlKind::PictureButton},
    {"list", ControlKind::ComboList},  {"sorted", ControlKind::SortedCombo},
    {"edit", ControlKind::Edit},       {"static", ControlKind::StaticText},
    {"group", ControlKind::Group},
};

struct FlagName {
  std::string_view name;
  std::uint32_t flag;
};
constexpr FlagName kFlags[] = {{"disabled", kControlDisabled}, {"hidden", kControlHidden}};

// One token of a line: a word, or a quoted text with its escapes undone.
struct Token {
  std::string text;
  bool quoted = false;
};

// Splits a line into tokens; false (with `why`) for an unterminated text.
bool tokenize(std::string_view line, std::vector<Token>& tokens, std::string& why) {
  std::size_t i = 0;
  while (true) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    if (i >= line.size()) return true;
    Token token;
    if (line[i] != '"') {
      const std::size_t start = i;
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
      token.text = line.substr(start, i - start);
    } else {
      token.quoted = true;
      for (++i;; ++i) {
        if (i >= line.size()) {
          why = "a text without its closing quote";
          return false;
        }
        if (line[i] == '"') break;
        if (line[i] == '\\' && i + 1 < line.size()) ++i;
        token.text += line[i];
      }
      ++i;
    }
    tokens.push_back(std::move(token));
  }
}

std::optional<std::int32_t> number(const Token& token) {
  if (token.quoted) return std::nullopt;
  std::int32_t value = 0;
  const char* end = token.text.data() + token.text.size();
  const auto [last, ec] = std::from_chars(token.text.data(), end, value);
  if (ec != std::errc{} || last != end) return std::nullopt;
  return value;
}

// Reads a title record into `title`; what is wrong with it, "" when nothing.
std::string readTitle(const std::vector<Token>& t, std::string& title) {
  if (t.size() != 2 || !t[1].quoted) return "a title needs one quoted text";
  std::string bad;
  if (!utf8ToWindows1252(t[1].text, title, bad))
    return "the title holds a character the programs cannot show: " + bad;
  return "";
}

// Reads a control record into `c`, its text (Windows-1252) into `text`;
// what is wrong with it, "" when nothing. `c.text` is left to the caller,
// who keeps the text.
std::string readControl(const std::vector<Token>& t, ControlTemplate& c, std::string& text) {
  const auto id = t.size() >= 7 ? number(t[1]) : std::nullopt;
  const KindName* kind = t.size() >= 7
                             ? std::find_if(std::begin(kKinds), std::end(kKinds),
                                            [&](const KindName& k) { return k.name == t[2].text; })
                             : std::end(kKinds);
  std::optional<std::int32_t> edges[4];
  for (int k = 0; k < 4 && t.size() >= 7; ++k) edges[k] = number(t[3 + k]);
  if (!id || kind == std::end(kKinds) || !edges[0] || !edges[1] || !edges[2] || !edges[3] ||
      *edges[2] < *edges[0] || *edges[3] < *edges[1])
    return "a control needs an id, a kind and its left, top, right and bottom edges";
  c.id = *id;
  c.kind = kind->kind;
  c.rect = {*edges[0], *edges[1], *edges[2], *edges[3]};

  std::size_t next = 7;
  if (next < t.size() && t[next].quoted) {
    std::string bad;
    if (!utf8ToWindows1252(t[next].text, text, bad))
      return "the text holds a character the programs cannot show: " + bad;
    ++next;
  }
  for (; next < t.size(); ++next) {
    const FlagName* flag = std::find_if(std::begin(kFlags), std::end(kFlags),
                                        [&](const FlagName& f) { return f.name == t[next].text; });
    if (flag == std::end(kFlags) || t[next].quoted) return "unknown flag " + t[next].text;
    c.style |= flag->flag;
  }
  return "";
}

// The panel being read and the lines left out of it.
struct FileReader {
  std::string file;  // its name, for the report
  std::string& error;
  bool ok = true;

  // `line` 0 for what concerns the whole file.
  void report(int line, const std::string& what) {
    if (!error.empty()) error += '\n';
    error += file + (line > 0 ? ": line " + std::to_string(line) : std::string()) + ": " + what;
    ok = false;
  }
};

}  // namespace

bool PanelTemplates::read(const std::string& folder, std::string& error) {
  error.clear();
  std::vector<std::string> paths;
  std::error_code listing;
  for (const auto& entry : std::filesystem::directory_iterator(folder, listing)) {
    const std::string name = entry.path().filename().string();
    if (name.size() > kExtension.size() && name.ends_with(kExtension))
      paths.push_back(entry.path().string());
  }
  if (listing) {
    error = folder + ": " + listing.message();
    return false;
  }
  std::sort(paths.begin(), paths.end());
  bool ok = true;
  for (const std::string& path : paths) ok = readFile(path, error) && ok;
  return ok;
}

bool PanelTemplates::readFile(const std::string& path, std::string& error) {
  FileReader reader{std::filesystem::path(path).filename().string(), error};
  std::string text(kMaxFileSize, '\0');
  const long got = readRegularFile(path.c_str(), text.data(), text.size());
  if (got < 0) {
    reader.report(0, fileErrorText(errno));
    return false;
  }
  text.resize(static_cast<std::size_t>(got));

  Panel* panel = nullptr;
  bool panelBroken = false;  // its controls are skipped with it
  const auto finishPanel = [&] {
    if (panel == nullptr) return;
    if (panelBroken) {
      panels_.pop_back();
    } else {
      panel->dialog.name = panel->name.c_str();
      panel->dialog.title = panel->title.c_str();
      panel->dialog.controls = panel->controls;
    }
    panel = nullptr;
  };
  std::size_t start = 0;
  for (int line = 1; start < text.size(); ++line) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string_view row(text.data() + start, end - start);
    start = end + 1;

    std::vector<Token> t;
    std::string why;
    if (!tokenize(row, t, why)) {
      reader.report(line, why);
      panelBroken = true;
      continue;
    }
    if (t.empty() || t[0].text.starts_with('#')) continue;
    const std::string& keyword = t[0].text;
    if (keyword == "panel") {
      finishPanel();
      const auto width = t.size() == 4 ? number(t[2]) : std::nullopt;
      const auto height = t.size() == 4 ? number(t[3]) : std::nullopt;
      // A broken panel line also skips the controls below it.
      panelBroken = true;
      if (!width || !height || *width <= 0 || *height <= 0) {
        reader.report(line, "a panel needs a name, a width and a height");
        continue;
      }
      if (find(t[1].text) != nullptr) {
        reader.report(line, "a second panel named " + t[1].text);
        continue;
      }
      panelBroken = false;
      panel = &panels_.emplace_back();
      panel->name = t[1].text;
      panel->dialog.width = *width;
      panel->dialog.height = *height;
      continue;
    }
    if (panel == nullptr) {
      if (!panelBroken) reader.report(line, keyword + " before the first panel");
      continue;
    }
    if (keyword == "title") {
      why = readTitle(t, panel->title);
    } else if (keyword == "control") {
      ControlTemplate c;
      std::string caption;
      why = readControl(t, c, caption);
      if (why.empty() && std::any_of(panel->controls.begin(), panel->controls.end(),
                                     [&](const ControlTemplate& o) { return o.id == c.id; }))
        why = "a second control " + std::to_string(c.id);
      if (why.empty()) {
        c.text = panel->texts.emplace_back(std::move(caption)).c_str();
        panel->controls.push_back(c);
      }
    } else {
      why = "unknown record " + keyword;
    }
    if (!why.empty()) {
      reader.report(line, why);
      panelBroken = true;
    }
  }
  finishPanel();
  return reader.ok;
}

const DialogTemplate* PanelTemplates::find(std::string_view name) const {
  for (const Panel& p : panels_)
    if (p.name == name) return &p.dialog;
  return nullptr;
}

}  // namespace platform
