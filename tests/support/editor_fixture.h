#pragma once
// An editor built on the headless backend in a temporary working folder.
#include <cstring>
#include <memory>
#include <string>

#include "editor/app/editor.h"
#include "editor/store/message_files.h"
#include "platform/headless/headless_message_boxes.h"
#include "tests/support/test_folder.h"

namespace testing_support {

// A clock that only moves when a test says so (or when the code sleeps).
class ManualClock final : public platform::Clock {
 public:
  std::int64_t steadyMilliseconds() override { return now; }
  void sleepMilliseconds(int milliseconds) override { now += milliseconds; }
  std::tm localTime() override { return local; }

  std::int64_t now = 0;
  std::tm local{};
};

struct EditorFixture {
  TestFolder folder;
  platform::HeadlessMessageBoxes boxes;
  platform::HeadlessProcess process;
  ManualClock clock;
  std::unique_ptr<orvex::Editor> editor = std::make_unique<orvex::Editor>(boxes, process, clock);

  // Sets the profile values the store and the files depend on, as start-up
  // would after reading a profile with this protocol and height.
  void configureSign(int protocol, int yres, int xres = 96) {
    editor->edit.profile.protocol = protocol;
    editor->edit.profile.yres = yres;
    editor->edit.profile.xres = xres;
    editor->edit.metrics = orvex::computeLayoutMetrics(editor->edit.profile);
  }

  // Puts `text` into the buffers as the message (attributes as they are).
  void setText(const std::string& text) {
    orvex::MessageStore& s = editor->edit.store;
    std::memcpy(s.text, text.data(), text.size());
    s.text[text.size()] = 0;
    s.length = static_cast<int>(text.size());
  }
  // Saves `text` as message n, switched on or off, as the editor would.
  bool saveMessage(int n, const std::string& text, bool on) {
    orvex::clearBuffers(editor->edit, true);
    setText(text);
    editor->edit.store.lineJustifyRecord[orvex::kOnOffSlot] = on ? 0 : orvex::kMessageOff;
    return orvex::saveMessageText(editor->edit, n);
  }
  std::string text() const {
    return std::string(reinterpret_cast<const char*>(editor->edit.store.text),
                       editor->edit.store.length);
  }
};

}  // namespace testing_support
