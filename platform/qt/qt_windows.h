#pragma once
// The window system on Qt Widgets. Every window is one frame widget (the
// top-level window, or the child's outer rectangle with its drawn border
// and its scroll bar) around one client widget that paints, takes the mouse
// and the keys; every dialog control is one widget on its dialog's client.
// A window's client keeps its picture in an image of device pixels that
// paints bring up to date (QtCanvas) and that the screen shows 1:1.
//
// Posted messages wait in the backend's own queue, which the loops take one
// message at a time between Qt's events, so a quit ends the loop where it
// stands in the queue; timer 0 is a QTimer; key events become key-down,
// key-up and character messages with Windows codes (qt_keys.h) after the
// accelerator table had its look. A call that names a window or control
// that does not exist changes nothing and is reported on Qt's warning
// channel.
#include <QIcon>
#include <QImage>
#include <QMargins>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <deque>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/window.h"

class QScrollBar;
class QTimer;
class QWidget;

namespace platform {

// The picture of a picture button: the icon Qt draws, with a pixmap of
// twice the size where the resource has one, and its size at 100 %.
struct QtButtonPicture {
  QIcon icon;
  QSize size;
};

struct QtControl {
  std::int32_t id = 0;
  ControlKind kind = ControlKind::PushButton;
  QWidget* widget = nullptr;
  bool pressed = false;
  std::string placeholder;  // what a combo list shows while no item is selected
};

struct QtInvalidation {
  Rect area;
  bool erase = false;
};

struct QtWindow {
  std::string kind;
  std::uint32_t style = 0;
  WindowId parent = kNoWindow;
  bool isDialog = false;
  bool decorated = false;  // a top-level window whose frame the desktop draws
  bool modal = false;
  bool modalEnded = false;
  bool ending = false;  // the program is closing the dialog's frame
  std::int32_t modalResult = 0;
  bool destroying = false;
  bool destroyed = false;
  Rgb background;
  WindowProcedure procedure;

  QPointer<QWidget> frame;
  QWidget* client = nullptr;
  QScrollBar* scrollBar = nullptr;
  QTimer* timer = nullptr;
  std::vector<QtControl> controls;

  Placement placement;  // as last placed or reported
  QMargins frameMargins;  // of the desktop's frame, as last seen
  Point reportedPosition;
  // The client's top-left corner on the screen as last reported: a window
  // manager that frames the window moves it without moving the frame.
  Point reportedOrigin;
  std::int32_t reportedWidth = -1, reportedHeight = -1;  // client size last reported
  std::int32_t scrollPosition = 0;

  bool wholeInvalid = false;
  bool wholeErase = false;
  std::vector<QtInvalidation> invalid;
  QImage picture;  // the client area in device pixels, from the first paint on
  int paints = 0;

  bool needsPaint() const { return wholeInvalid || !invalid.empty(); }
};

struct QtCaret {
  WindowId window = kNoWindow;
  std::int32_t width = 0, height = 0;
  std::int32_t x = 0, y = 0;
  bool exists = false;
  bool visible = false;
};

class QtWindows final : public QObject, public Windows {
 public:
  // Needs a QApplication. Pictures of picture buttons come from
  // `resourceFolder`: bitmap resource n from bitmap_<n>.png, icon resource
  // n from icon_<n>.png, each with <name>@2x.png (twice the size) where
  // there is one, for screens of device pixel ratio 2.
  explicit QtWindows(std::string resourceFolder);
  ~QtWindows() override;

  // For tests and the boxes: the widgets of a window or control (nullptr
  // for none), the record, the caret, and the main window, which owns the
  // message boxes: the first top-level window that is not a dialog.
  QWidget* clientWidget(WindowId window) const;
  QWidget* frameWidget(WindowId window) const;
  QWidget* controlWidget(WindowId dialog, std::int32_t id) const;
  const QtWindow* record(WindowId window) const;
  const QtCaret& caret() const { return caret_; }
  QWidget* mainWindowWidget() const;

  // The window system's operations (platform/window_operations.h).
#define PLATFORM_WINDOW_OPERATION(result, name, parameters) result name parameters override;
#include "platform/window_operations.h"
#undef PLATFORM_WINDOW_OPERATION

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // What a watched widget is to the backend.
  enum class Role { Frame, Client, Control };
  struct Watched {
    WindowId window = kNoWindow;
    Role role = Role::Frame;
    std::int32_t control = 0;
  };
  struct QueuedMessage {
    bool quit = false;
    std::int32_t exitCode = 0;
    Message message{};
  };

  QtWindow* find(WindowId window, const char* call);
  QtWindow* findDialog(WindowId dialog, const char* call);
  QtControl* findControl(WindowId dialog, std::int32_t id, const char* call);
  QtControl* findCombo(WindowId dialog, std::int32_t id, const char* call);
  QtWindow& at(WindowId window) { return windows_[static_cast<std::size_t>(window - 1)]; }
  void refuse(const char* call, const char* what, WindowId window, std::int32_t id = 0) const;
  void watch(QObject* object, WindowId window, Role role, std::int32_t control = 0);

  // Windows (qt_windows.cpp).
  WindowId addWindow(QtWindow record, QWidget* frame, const char* title,
                     const Placement& placement);
  void scrollBarAction(WindowId window, int action);
  void placeWindow(WindowId window, const Placement& placement);
  void layOutFrame(WindowId window);
  // A decorated window whose frame came or changed is placed again, so
  // that its outer rectangle stays as placed; true when it was.
  bool keepOuterSize(WindowId window);
  void reportGeometry(WindowId window);
  void deliver(const Message& message);
  bool handleFrameEvent(WindowId window, QEvent* event);
  bool handleClientEvent(WindowId window, QEvent* event);
  bool handleKey(WindowId window, bool toClient, QEvent* event);
  void focusArrives(WindowId window, bool onControl);
  void focusLeaves(WindowId window, const QEvent& event);

  // Painting (qt_painting.cpp). As on every desktop, the procedures paint
  // once the loop has taken the queued messages: a paint event that comes
  // earlier shows the picture as it stands, and the windows that wait for
  // their paint are asked again when the queue runs empty.
  void paintWindow(WindowId window);
  void showPicture(WindowId window);
  bool paintWaits() const;
  void paintWaitingWindows();
  QRect caretRect() const;
  void updateCaret();

  // The queue and loops (qt_message_loop.cpp).
  void dispatch(const Message& message);
  bool translateAccelerator(WindowId window, std::int32_t virtualKey);
  void schedulePump();
  void pumpOne();

  // Dialogs (qt_dialogs.cpp).
  WindowId makeDialog(const DialogTemplate& dialog, WindowId parent, DialogPlacement placement,
                      WindowProcedure procedure, bool modal);
  QWidget* makeControl(WindowId dialog, const ControlTemplate& control, QWidget* client);
  void sendCommand(WindowId dialog, std::int32_t id, Notification notification);
  const QtButtonPicture& picture(PictureKind kind, std::int32_t resource);

  std::string resourceFolder_;
  std::deque<QtWindow> windows_;  // window n is entry n - 1; a deque keeps references
  std::vector<WindowKind> kinds_;
  std::unordered_map<const QObject*, Watched> watched_;
  std::deque<QueuedMessage> queue_;
  bool pumpScheduled_ = false;
  int loopDepth_ = 0;
  std::vector<WindowId> modalDialogs_;     // the running modal dialogs, innermost last
  std::vector<Accelerator> accelerators_;  // of the program's loop while it runs
  bool acceleratorsActive_ = false;
  std::map<std::pair<int, std::int32_t>, QtButtonPicture> pictures_;
  WindowId focus_ = kNoWindow;
  bool focusOnControl_ = false;
  QtCaret caret_;
  bool caretBlinkOn_ = true;
  QTimer* caretBlink_ = nullptr;
  int wheelRest_ = 0;  // wheel turned short of a notch
  // The key event a control had last, until the next focus change; a key
  // passed on by a control comes to its dialog's client as the same event.
  const QEvent* keyAtControl_ = nullptr;
  bool busy_ = false;
  bool closing_ = false;
  bool blocked_ = false;  // inside paintWhileBlocked
};

}  // namespace platform
