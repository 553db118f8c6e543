#pragma once
// The windows the editor's core works on: the main window, the text entry
// window and the two bars, with the toolbar controls over the bars. They are
// made through the window system the program runs on, so the desktop, the
// tools and the tests all work on the same set.
#include "editor/toolbar/popup_panels.h"
#include "editor/toolbar/toolbar_controls.h"
#include "platform/panel_templates.h"
#include "platform/window.h"

namespace orvex {

struct EditSession;

// The text entry window's light grey background.
constexpr platform::Rgb kTextWindowBackground{192, 192, 192};
// The kind of the main window: the name its windows are known by.
constexpr char kMainWindowKind[] = "RoravoZe";

// The procedures of the editor's own windows; none for a program that only
// lets the core act on them (signtool).
struct WindowProcedures {
  platform::WindowProcedure main;
  platform::WindowProcedure text;
  platform::WindowProcedure messageBar;
  platform::WindowProcedure toolbar;  // the attribute toolbar and the pop-up panels
  platform::WindowProcedure sample;   // the font sample window
};

class WindowSet {
 public:
  // Registers the window kinds and creates the windows, hidden, at their
  // start-up places: the main window at 100, 16 (534 x 400), the text entry
  // window at 4, 4 (517 x 220) and the font sample window at 350, 294 (no
  // size yet) inside it, the bars as its children, from the templates of
  // `panels` in the variants of the system font and the language, and the
  // pop-up panels, hidden, with the animation panel of `animations`.
  WindowSet(platform::Windows& windows, const platform::PanelTemplates& panels, char countryLetter,
            const WindowProcedures& procedures = {}, const char* mainTitle = "",
            AnimationPictureSet animations = AnimationPictureSet::none);
  WindowSet(const WindowSet&) = delete;
  WindowSet& operator=(const WindowSet&) = delete;

  // The session's view measures by the main window's client height as it
  // is now; showViewChanges shows the session's changes on these windows.
  void attach(EditSession& session);

  platform::Windows& windows;
  platform::WindowId mainWindow;
  platform::WindowId textWindow;
  platform::WindowId sampleWindow;
  platform::WindowId messageBar;
  platform::WindowId toolbarBar;
  ToolbarControls toolbar;
  PopUpPanels popUps;
};

}  // namespace orvex
