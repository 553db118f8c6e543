#include "editor/toolbar/toolbar_tips.h"

#include <algorithm>
#include <cstring>

#include "editor/config/settings.h"
#include "editor/config/texts.h"
#include "editor/toolbar/panel_variants.h"
#include "editor/toolbar/toolbar_controls.h"

namespace orvex {

namespace {

constexpr platform::Rgb kTipBackground{255, 255, 255};
constexpr std::int32_t kTextLeft = 2, kTextTop = 0;

constexpr std::int32_t listId(ToolbarList list) { return static_cast<std::int32_t>(list); }

// The pointer strictly inside: a pointer on an edge is on none.
bool holds(const platform::Rect& r, platform::Point p) {
  return r.left < p.x && p.x < r.right && r.top < p.y && p.y < r.bottom;
}

// The tip control under the pointer, -1 for none.
int tipUnderPointer(ToolbarTips& tips) {
  const platform::Point pointer = tips.windows.pointerPosition();
  for (int i = 0; i < kTipControlCount; ++i)
    if (holds(tips.rectangles[i], pointer)) return i;
  return -1;
}

void showTip(ToolbarTips& tips, int index) {
  platform::Windows& w = tips.windows;
  tips.shownIndex = index;
  const char* text = shownTipText(tips);
  const int length = static_cast<int>(std::strlen(text));
  // The width is measured in the window's own font, and in the status font
  // the text is drawn in when that is the wider one; the height grows for a
  // status font whose line is taller than Arial's. So a desktop whose own
  // font is narrow, or whose stand-in for Arial is tall, never cuts the
  // tip's end or its descenders off.
  const platform::TextExtent own = w.textExtent(tips.tipWindow, text, length, platform::Font{});
  const platform::TextExtent drawn = w.textExtent(tips.tipWindow, text, length, tips.font);
  const int width = std::max(own.width, drawn.width) + kTipWidthBeyondText;
  const int height = std::max(kTipHeight, drawn.height + kTipHeightBeyondLine);
  const platform::Rect& r = tips.rectangles[index];
  w.moveWindow(tips.tipWindow, {(r.left + r.right) / 2, r.bottom, width, height});
  w.showWindow(tips.tipWindow, true);
  w.invalidateAll(tips.tipWindow, true);
  w.updateNow(tips.tipWindow);
  w.setFocus(tips.mainWindow);
  tips.tipCountdown = kTipCountdownTicks;
  tips.tipShown = true;
}

}  // namespace

const std::array<TipControl, kTipControlCount> kTipControls{{
    {true, kOnOffButton},
    {true, kFirstButton},
    {true, kPreviousButton},
    {true, kNextButton},
    {true, kLastButton},
    {true, kNewButton},
    {true, kPreviewButton},
    {true, kSendAllButton},
    {false, kCutButton},
    {false, kCopyButton},
    {false, kPasteButton},
    {false, kHeaderButton},
    {false, kAnimationButton},
    {false, kAlignLeftButton},
    {false, kAlignCentreButton},
    {false, kAlignRightButton},
    {false, kTextStyleButton},
    {false, kTextColourButton},
    {false, kFlashButton},
    {false, listId(ToolbarList::Zoom)},
    {false, listId(ToolbarList::Speed)},
    {false, listId(ToolbarList::Mode)},
    {false, listId(ToolbarList::Size)},
}};

ToolbarTips::ToolbarTips(platform::Windows& windowSystem, const platform::PanelTemplates& panels,
                         platform::WindowId main, platform::WindowId bar,
                         platform::WindowId attributeBar, char letter,
                         const platform::Font& tipFont)
    : windows(windowSystem),
      mainWindow(main),
      messageBar(bar),
      toolbar(attributeBar),
      language(letter),
      font(tipFont),
      tipWindow(createPanel(windows, panels, "TIPS", mainWindow,
                            platform::DialogPlacement::OwnedPopUp,
                            [this](const platform::Message& m) { tipWindowProc(*this, m); })) {}

void recordTipRectangles(ToolbarTips& tips) {
  for (int i = 0; i < kTipControlCount; ++i) {
    const TipControl& c = kTipControls[i];
    platform::Rect r;
    if (!tips.windows.controlScreenRect(c.onMessageBar ? tips.messageBar : tips.toolbar, c.id, r))
      continue;
    tips.rectangles[i] = {r.left - kTipRectangleMargin, r.top - kTipRectangleMargin, r.right,
                          r.bottom};
  }
}

void showTipUnderPointer(ToolbarTips& tips, bool popUpOpen) {
  if (popUpOpen || tips.tipWindow == platform::kNoWindow) return;
  const int index = tipUnderPointer(tips);
  if (index < 0) return hideTip(tips);
  if (tips.tipShown && tips.shownIndex == index) return;
  showTip(tips, index);
}

void showSwatchTipUnderPointer(ToolbarTips& tips) {
  if (tips.tipWindow == platform::kNoWindow || tips.palette == platform::kNoWindow ||
      tips.profile == nullptr)
    return;
  const platform::Point pointer = tips.windows.pointerPosition();
  for (int k = 0; k < kSwatchTipCount; ++k) {
    platform::Rect r;
    if (!tips.windows.controlScreenRect(tips.palette, kFirstPaletteButton + k, r) ||
        !holds(r, pointer))
      continue;
    const int index = kTipControlCount + k;
    tips.rectangles[index] = r;
    if (!tips.tipShown || tips.shownIndex != index) showTip(tips, index);
    return;
  }
  hideTip(tips);
}

void hideTipIfOutside(ToolbarTips& tips, bool popUpOpen) {
  if (!popUpOpen && tipUnderPointer(tips) < 0) hideTip(tips);
}

const char* shownTipText(const ToolbarTips& tips) {
  if (tips.shownIndex >= kTipControlCount)
    return tips.profile != nullptr ? tips.profile->colorName[tips.shownIndex - kTipControlCount]
                                   : "";
  return infoText(tips.language, kFirstTipText + tips.shownIndex);
}

void hideTip(ToolbarTips& tips) {
  if (tips.tipWindow != platform::kNoWindow) tips.windows.showWindow(tips.tipWindow, false);
  tips.tipShown = false;
}

void endTip(ToolbarTips& tips) {
  hideTip(tips);
  tips.windows.stopTimer(tips.mainWindow);
}

void tipWindowProc(ToolbarTips& tips, const platform::Message& message) {
  if (message.kind != platform::MessageKind::Paint || message.canvas == nullptr) return;
  const platform::Rect client = tips.windows.clientRect(tips.tipWindow);
  message.canvas->fillRect(0, 0, client.right, client.bottom, kTipBackground);
  const char* text = shownTipText(tips);
  message.canvas->drawText(kTextLeft, kTextTop, text, static_cast<int>(std::strlen(text)),
                           tips.font, platform::kBlack);
}

}  // namespace orvex
