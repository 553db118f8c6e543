#include "editor/config/boxes.h"

#include <cstdio>
#include <cstring>

#include "editor/config/texts.h"

namespace orvex {
namespace {

using platform::BoxButtons;
using platform::BoxIcon;

// Box texts are short; details are file names, port names and numbers.
constexpr int kBoxTextSize = 512;
constexpr int kCaptionSize = 128;
constexpr int kMaintenanceCut = 90;

void formatTextAndDetail(char (&out)[kBoxTextSize], const char* text, const char* detail) {
  if (detail)
    std::snprintf(out, sizeof out, "%s\n%s", text, detail);
  else
    std::snprintf(out, sizeof out, "%s", text);
}

void formatCaption(char (&out)[kCaptionSize], const char* caption, int code) {
  std::snprintf(out, sizeof out, "%s # %d", caption, code);
}

}  // namespace

const char* Boxes::infoText(int index) const { return orvex::infoText(language_, index); }

const char* Boxes::commErrorText(int index) const { return orvex::commErrorText(language_, index); }

void Boxes::showFatalError(int code, const char* detail) {
  // The fatal texts exist in English only: they are raised before the
  // language is chosen.
  char text[kBoxTextSize];
  char caption[kCaptionSize];
  formatTextAndDetail(text, fatalText(code), detail);
  formatCaption(caption, fatalText(0), code);
  fatalShown_ = true;
  service_.showBox(text, caption, BoxButtons::Ok, BoxIcon::Stop);
  process_.endProcess(0);
}

void Boxes::showCommError(int code, const char* detail) {
  char text[kBoxTextSize];
  char caption[kCaptionSize];
  formatTextAndDetail(text, commErrorText(code), detail);
  formatCaption(caption, commErrorText(0), code);
  service_.showBox(text, caption, BoxButtons::Ok, BoxIcon::None);
}

void Boxes::showCommErrorNumber(int code, const char* detail, int number) {
  char text[kBoxTextSize];
  char caption[kCaptionSize];
  if (detail)
    std::snprintf(text, sizeof text, "%s\n%s %d", commErrorText(code), detail, number);
  else
    std::snprintf(text, sizeof text, "%s %d", commErrorText(code), number);
  formatCaption(caption, commErrorText(0), code);
  service_.showBox(text, caption, BoxButtons::Ok, BoxIcon::None);
}

bool Boxes::showInfo(int code, const char* detail, bool ask) {
  char text[kBoxTextSize];
  char caption[kCaptionSize];
  formatTextAndDetail(text, infoText(code), detail);
  formatCaption(caption, infoText(0), code);
  platform::BoxAnswer answer =
      service_.showBox(text, caption, ask ? BoxButtons::YesNo : BoxButtons::Ok, BoxIcon::None);
  return ask && answer == platform::BoxAnswer::Yes;
}

void Boxes::showMaintenance(const char* text) {
  service_.showBox(text, "Maintenance", BoxButtons::Ok, BoxIcon::None);
}

void Boxes::showMaintenanceNumber(const char* text, int number) {
  char out[kBoxTextSize];
  std::snprintf(out, sizeof out, "%s : %d", text, number);
  showMaintenance(out);
}

void Boxes::showMaintenanceNumbers(const char* text, int first, int second) {
  char cut[kMaintenanceCut + 1];
  std::snprintf(cut, sizeof cut, "%s", text);
  char out[kBoxTextSize];
  std::snprintf(out, sizeof out, "%s : %d : %d", cut, first, second);
  showMaintenance(out);
}

int glyphIndex(Boxes& boxes, int code) {
  if (code < kFirstFontCode && code != 0 && !isBreak(static_cast<unsigned char>(code)))
    boxes.showMaintenanceNumber(kInternalMessageReport, code - kFirstFontCode);
  return glyphOf(code);
}

}  // namespace orvex
