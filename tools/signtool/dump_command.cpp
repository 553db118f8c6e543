// signtool dump N [--header]: message N as the editor loads it, every
// character of its text (or, with --header, of its header) with its code and
// attributes, the per-line records and the on/off flag.
#include <cstdio>
#include <string>

#include "editor/store/message_files.h"
#include "editor/store/save_report.h"
#include "editor/store/sign_characters.h"
#include "tools/signtool/signtool.h"
#include "tools/signtool/terminal_text.h"

namespace signtool {
namespace {

constexpr char kNothingDumped[] = "Nothing more is printed.";

std::string describeCharacter(std::uint8_t code) {
  switch (code) {
    case orvex::kSoftBreak:
      return "<soft break>";
    case orvex::kHardBreak:
      return "<hard break>";
    case orvex::kAnimationPlaceholder:
      return "<animation>";
    default:
      break;
  }
  if (code < 32) return "<control>";
  const std::string shown = orvex::signCharacter(code);
  return shown.empty() ? "<blank>" : "'" + shown + "'";
}

// Pads a UTF-8 text to `columns` terminal columns, whatever its bytes.
std::string padded(const std::string& utf8, int columns) {
  const int used = terminalColumns(utf8);
  return utf8 + std::string(used < columns ? static_cast<std::size_t>(columns - used) : 0, ' ');
}

const char* describeField(std::uint8_t mark) {
  switch (mark) {
    case orvex::kPlainCharacter:
      return "-";
    case orvex::kTimeFieldMark:
      return "time";
    case orvex::kDateFieldMark:
      return "date";
    case orvex::kBreakBeforeAnimation:
      return "anim-before";
    case orvex::kAnimationMark:
      return "animation";
    case orvex::kBreakAfterAnimation:
      return "anim-after";
    default:
      return "?";
  }
}

int lineStarts(const orvex::MessageStore& s) {
  if (s.length == 0) return 0;
  int starts = 1;
  for (int p = 1; p < s.length; ++p)
    if (orvex::isBreak(s.text[p])) ++starts;
  return starts;
}

void printCharacters(const orvex::MessageStore& s) {
  std::printf("  %4s %4s %-14s %6s %5s %4s %6s %-11s %4s %4s %5s %7s\n", "pos", "code", "char",
              "colour", "flash", "font", "aspect", "field", "anim", "mode", "speed", "justify");
  for (int p = 0; p < s.length; ++p) {
    char attributes[128];
    std::snprintf(attributes, sizeof attributes, "%6d %5s %4d %6d %-11s %4d %4d %5d %7d",
                  s.colorFlash[p] & orvex::kColorBits,
                  (s.colorFlash[p] & orvex::kFlashBit) ? "yes" : "-", s.font[p], s.aspect[p],
                  describeField(s.fieldMark[p]), s.animCode[p], s.pageMode[p], s.pageSpeed[p],
                  s.lineJustify[p]);
    const std::string row = padded(describeCharacter(s.text[p]), 14) + " " + attributes;
    std::printf("  %4d %4d %s\n", p, s.text[p], terminalTextFromUtf8(row).c_str());
  }
}

void printRecords(const orvex::MessageStore& s, int slots) {
  std::printf("  line records (anim mode speed justify):\n");
  for (int k = 0; k < slots; ++k)
    std::printf("  %4d %4d %4d %5d %7d\n", k, s.lineAnimRecord[k], s.lineModeRecord[k],
                s.lineSpeedRecord[k], s.lineJustifyRecord[k]);
}

void printPart(const char* what, const char* file, const orvex::MessageStore& s, int recordSlots) {
  const int lines = orvex::lineCount(s);
  std::printf("%s (%s): %s, %s\n", what, file, countOf(s.length, "character").c_str(),
              countOf(lines, "line").c_str());
  if (s.length > 0) printCharacters(s);
  printRecords(s, recordSlots);
}

}  // namespace

int dumpCommand(SignTool& tool) {
  int number = 0;
  const bool header = tool.args.flag("--header");
  if (const int status = checkArguments(tool, 1); status != kOk) return status;
  if (!parseMessageNumber(tool.args.words()[0], number))
    return notAMessageNumber(tool, tool.args.words()[0]);
  if (!loadConfiguration(tool)) return kConfigurationError;
  if (const int status = requireMessage(tool, number); status != kOk) return status;
  orvex::Editor& e = tool.editor;
  orvex::MessageStore& s = e.edit.store;
  char textName[orvex::kFileNameSize], headerName[orvex::kFileNameSize];
  orvex::textFileName(e.edit.profile, number, textName);
  orvex::headerFileName(e.edit.profile, number, headerName);

  orvex::clearBuffers(e.edit, true);
  if (!orvex::loadOrReport(e.edit, number, true, kNothingDumped)) return kFileError;
  std::printf("message %d\n", shownNumber(number));
  if (header) {
    const int headerSlots = lineStarts(s);
    printPart("header", headerName, s,
              headerSlots < orvex::kHeaderRecordSlots ? headerSlots : orvex::kHeaderRecordSlots);
    return kOk;
  }
  std::printf("header (%s): %s, %s%s\n", headerName, countOf(s.length, "character").c_str(),
              countOf(orvex::lineCount(s), "line").c_str(),
              s.length > 0 ? " (dump N --header shows it)" : "");

  orvex::clearBuffers(e.edit, true);
  if (!orvex::loadOrReport(e.edit, number, false, kNothingDumped)) return kFileError;
  const int starts = lineStarts(s);
  printPart("text", textName, s, starts < orvex::kOnOffSlot ? starts : orvex::kOnOffSlot);
  std::printf("on/off: %s (%d)\n", orvex::messageIsOn(s) ? "on" : "off",
              s.lineJustifyRecord[orvex::kOnOffSlot]);
  return kOk;
}

}  // namespace signtool
