// signtool set N [--on|--off] [--mode NAME] [--speed K] [--color NAME]
// [--font SIZE] [--flash] TEXT...: writes message N as a user typing TEXT
// into the editor would: the toolbar's choices go to the pen, every
// character through the editor's key handling (which breaks the lines),
// and the message is saved by the editor's own save. The message's header
// stays; its on/off flag changes only with --on or --off.
#include <cstdio>

#include "editor/app/startup.h"
#include "editor/store/editing.h"
#include "editor/store/message_files.h"
#include "editor/store/message_list.h"
#include "editor/store/save_report.h"
#include "platform/program_files.h"
#include "tools/signtool/profile_names.h"
#include "tools/signtool/signtool.h"
#include "tools/signtool/terminal_text.h"

namespace signtool {
namespace {

constexpr char kNothingChanged[] = "The message is left as it was.";

struct Choice {
  bool given = false;
  int value = 0;
};

struct SetArguments {
  int number = 0;
  int on = -1;  // -1 as it is, 0 off, 1 on
  Choice mode, speed, colour, size;
  bool flash = false;
  bool header = false;
  std::string text;  // Windows-1252, with the \n and {time} {date} escapes
};

// --NAME VALUE with a value from `names`; an unknown one lists the allowed.
int takeNamed(SignTool& tool, const char* option, const std::vector<NamedValue>& names,
              Choice& choice) {
  std::string name;
  if (!tool.args.value(option, name)) return kOk;
  if (!findName(names, name, choice.value))
    return usageError(tool, std::string(option) + " " + name + ": this sign offers " +
                                terminalText(listNames(names).c_str()));
  choice.given = true;
  return kOk;
}

int parseSetArguments(SignTool& tool, SetArguments& a) {
  const orvex::Editor& e = tool.editor;
  Arguments& args = tool.args;
  const bool on = args.flag("--on"), off = args.flag("--off");
  if (on && off) return usageError(tool, "--on or --off, not both");
  a.on = on ? 1 : off ? 0 : -1;
  a.flash = args.flag("--flash");
  a.header = args.flag("--header");
  if (a.header && (on || off)) return usageError(tool, "--on and --off belong to the text");
  std::vector<NamedValue> speeds = speedNames(e.edit.profile);
  for (int i = 0; i < orvex::kSpeedCount; ++i) speeds.push_back({std::to_string(i), i});
  for (int status : {takeNamed(tool, "--mode", modeNames(e.edit.profile), a.mode),
                     takeNamed(tool, "--speed", speeds, a.speed),
                     takeNamed(tool, "--color", colourNames(e.edit.settings), a.colour),
                     takeNamed(tool, "--font", sizeNames(e.edit.profile), a.size)})
    if (status != kOk) return status;
  if (!args.error().empty()) return usageError(tool, args.error());
  if (const std::string option = args.unknownOption(); !option.empty())
    return usageError(tool, "unknown option " + option);
  if (args.words().size() < 2) return usageError(tool, "set N TEXT...: the text is missing");
  if (!parseMessageNumber(args.words()[0], a.number))
    return notAMessageNumber(tool, args.words()[0]);
  std::string typed;
  for (std::size_t i = 1; i < args.words().size(); ++i)
    typed += (i > 1 ? " " : "") + args.words()[i];
  std::string bad;
  if (!windows1252FromTerminal(typed, a.text, bad))
    return usageError(tool, "the sign has no character " + bad);
  return kOk;
}

// The pen as the toolbar leaves it after each choice.
void choosePen(orvex::Editor& e, const SetArguments& a) {
  orvex::MessageStore& s = e.edit.store;
  if (a.colour.given) s.penColor = a.colour.value;
  if (a.flash) s.penFlash = orvex::kFlashBit;
  if (a.size.given) {
    orvex::limitFontSizeForHeader(e.edit, a.size.value);
    if (s.penSize == 0) s.penAspect = 0;
  }
}

// The button of the animation panel that "{animation WHAT}" names: its
// label, or K for the K-th of the panel's buttons (1 to 9); -1 with a
// problem when the sign's panel has no such button.
int animationButton(const orvex::Editor& e, const std::string& what, std::string& problem) {
  const std::vector<NamedValue> names = animationNames(e);
  int button = -1;
  if (!what.empty() && what.find_first_not_of("0123456789") == std::string::npos &&
      what.size() < 3) {
    const int k = std::stoi(what) - 1;
    for (const NamedValue& n : names)
      if (n.value == k) button = k;
  } else {
    findName(names, what, button);
  }
  if (button < 0)
    problem = "{animation " + what + "}: " +
              (names.empty() ? std::string("this sign shows no animation")
                             : "this sign offers " + terminalText(listNames(names).c_str()) +
                                   " (or their numbers 1 to 9)");
  return button;
}

// Types the text: "\n" is Enter, "{time}" and "{date}" the fields,
// "{animation NAME}" or "{animation K}" a button of the animation panel.
// Returns what is wrong with the text, or "".
std::string typeText(orvex::Editor& e, const std::string& text) {
  static constexpr char kAnimation[] = "{animation ";
  constexpr std::size_t kAnimationLength = sizeof kAnimation - 1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 2, "\\n") == 0) {
      orvex::handleKey(e.edit, orvex::kKeyEnter);
      ++i;
    } else if (text.compare(i, 6, "{time}") == 0) {
      orvex::insertTimeField(e.edit);
      i += 5;
    } else if (text.compare(i, 6, "{date}") == 0) {
      orvex::insertDateField(e.edit);
      i += 5;
    } else if (text.compare(i, kAnimationLength, kAnimation) == 0 &&
               text.find('}', i) != std::string::npos) {
      const std::size_t end = text.find('}', i);
      std::string problem;
      const int button = animationButton(
          e, text.substr(i + kAnimationLength, end - i - kAnimationLength), problem);
      if (button < 0) return problem;
      orvex::insertAnimation(e.edit, button);
      i = end;
    } else {
      orvex::handleKey(e.edit, static_cast<std::uint8_t>(text[i]));
    }
  }
  return "";
}

// Mode and speed hold for the whole message, as choosing them with the
// whole text selected does.
void applyPageChoices(orvex::Editor& e, const SetArguments& a) {
  orvex::MessageStore& s = e.edit.store;
  for (int p = 0; p <= s.length; ++p) {
    if (a.mode.given) {
      s.penMode = a.mode.value;
      orvex::setPageMode(e.edit, p);
    }
    if (a.speed.given) {
      s.penSpeed = a.speed.value;
      orvex::setPageSpeed(e.edit, p);
    }
  }
}

}  // namespace

int setCommand(SignTool& tool) {
  if (!loadConfiguration(tool)) return kConfigurationError;
  SetArguments a;
  if (const int status = parseSetArguments(tool, a); status != kOk) return status;
  orvex::Editor& e = tool.editor;
  const int last = orvex::countMessages(e.edit.profile);
  if (a.header)
    if (const int status = requireMessage(tool, a.number); status != kOk) return status;
  if (a.header && e.edit.profile.lineCount < 2)
    return usageError(tool, "this sign shows one line: its messages have no header");
  if (a.number > last + 1)
    return usageError(tool, "message " + std::to_string(shownNumber(a.number)) +
                                " would leave a gap: the next new message is " +
                                std::to_string(shownNumber(last + 1)));
  orvex::preparePreview(e.edit, e.edit.settings.zoomIndex, platform::resourceFolder().c_str());
  orvex::loadPanels(e, platform::resourceFolder().c_str());

  orvex::MessageStore& s = e.edit.store;
  orvex::openMessage(e.edit, a.number, a.header);
  if (s.unread.inBuffers) {
    orvex::reportUnreadFile(e.edit, a.number, kNothingChanged);
    return kFileError;
  }
  s.selAnchor = 0;
  s.selEnd = s.length;
  orvex::deleteSelection(e.edit);
  choosePen(e, a);
  if (const std::string problem = typeText(e, a.text); !problem.empty())
    return usageError(tool, problem);
  applyPageChoices(e, a);
  if (a.on >= 0 && (a.on == 1) != orvex::messageIsOn(s)) orvex::toggleMessageOn(e.edit);
  if (!orvex::saveOrReport(e.edit, a.number, a.header, kNothingChanged)) return kFailure;
  sayDone(tool, "message %d%s: %s, %s, %s\n", shownNumber(a.number), a.header ? " header" : "",
          countOf(s.length, "character").c_str(), countOf(orvex::lineCount(s), "line").c_str(),
          orvex::messageIsOn(s) ? "on" : "off");
  return kOk;
}

}  // namespace signtool
