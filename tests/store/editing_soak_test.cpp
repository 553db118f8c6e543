// A soak of the editing core on the headless backend: random typing,
// navigation, clipboard, attribute, field, header and message-bar actions on
// every shipped profile, with the store's invariants checked after each and
// every message file read back after each action that saves. The live heap
// must not grow. ORVEX_SOAK_ACTIONS sets the actions per profile
// (scripts/soak.sh runs a million).
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <random>
#include <string>

#include "editor/app/startup.h"
#include "editor/store/editing.h"
#include "editor/store/message_files.h"
#include "editor/store/message_list.h"
#include "platform/program_files.h"
#include "tests/support/editor_fixture.h"
#include "tests/support/headless_view.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's own count of the bytes allocated and not yet freed.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#define ORVEX_LIVE_HEAP_BYTES() __sanitizer_get_current_allocated_bytes()
#else
#include <malloc.h>
#define ORVEX_LIVE_HEAP_BYTES() mallinfo2().uordblks
#endif

namespace orvex {
namespace {

const char* const kShippedProfiles[] = {"OV2416", "OV3224", "OV364", "OV8M", "3370v", "3390v"};

int actionsPerProfile() {
  const char* text = std::getenv("ORVEX_SOAK_ACTIONS");
  return text != nullptr ? std::atoi(text) : 3000;
}

// What must hold of the buffers after every action.
void expectStoreInvariants(const MessageStore& s, const std::string& action) {
  const int capacity = s.editingHeader ? kMaxHeaderLength : kMaxTextLength;
  ASSERT_GE(s.length, 0) << action;
  ASSERT_LE(s.length, capacity) << action;
  ASSERT_EQ(s.text[s.length], 0) << action;
  for (int i = 0; i < s.length; ++i) ASSERT_NE(s.text[i], 0) << action << " at " << i;
  ASSERT_GE(s.cursor, 0) << action;
  ASSERT_LE(s.cursor, s.length) << action;
  // The selection may stay behind after the line pass, within the slots.
  for (int p : {s.selAnchor, s.selEnd}) {
    ASSERT_GE(p, 0) << action;
    ASSERT_LT(p, kSlots) << action;
  }
}

// Every message file loads into a session of its own, whole.
void expectFilesRead(Editor& scratch, const std::string& action) {
  const int last = countMessages(scratch.edit.profile);
  for (int n = 0; n <= last; ++n) {
    clearBuffers(scratch.edit, true);
    ASSERT_TRUE(loadMessage(scratch.edit, n)) << action << ", message " << n;
    ASSERT_EQ(scratch.edit.store.text[scratch.edit.store.length], 0) << action;
  }
}

void soak(const char* display, int actions) {
  testing_support::EditorFixture f;
  testing_support::copyShippedData();
  platform::writeProfileString("RoravoZe", "Display", display, "./Editor.ini");
  EditSession& e = f.editor->edit;
  ASSERT_TRUE(loadConfiguration(e));
  preparePreview(e, 1, platform::resourceFolder().c_str());
  testing_support::HeadlessView view;
  view.attach(e, 760, 520, 740, 400);
  for (int size : {0, 1, 2, 3, 8, 4}) view.toolbar.addListItem(ToolbarList::Size, size, "");
  startEditing(e);
  Editor scratch(f.boxes, f.process, f.clock);
  scratch.edit.profile = e.profile;
  scratch.edit.metrics = e.metrics;

  std::mt19937 random(std::hash<std::string>()(display));
  auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const int navigation[] = {kKeyLeft, kKeyRight, kKeyUp,     kKeyDown,
                            kKeyHome, kKeyEnd,   kKeyPageUp, kKeyPageDown};
  std::size_t heapAtWarm = 0;
  for (long action = 0; action < actions; ++action) {
    if (action == actions / 10) heapAtWarm = ORVEX_LIVE_HEAP_BYTES();
    const int roll = pick(100);
    MessageStore& s = e.store;
    bool saved = false;
    const char* what = "";
    if (roll < 50) {
      what = "typing";
      handleKey(e, pick(4) == 0 ? 128 + pick(127) : 32 + pick(95));
    } else if (roll < 55) {
      what = "Enter";
      handleKey(e, kKeyEnter);
    } else if (roll < 68) {
      what = "a navigation key";
      handleKey(e, navigation[pick(8)]);
    } else if (roll < 75) {
      what = "Backspace or Delete";
      handleKey(e, pick(2) == 0 ? kKeyBackspace : kKeyDelete);
    } else if (roll < 80) {
      what = "copy, cut, paste or undo";
      s.selAnchor = pick(s.length + 1);
      s.selEnd = pick(s.length + 1);
      handleKey(e, (const int[]){kKeyCopy, kKeyCut, kKeyPaste, kKeyUndo}[pick(4)]);
    } else if (roll < 85) {
      what = "a colour, flash or aspect";
      s.selAnchor = pick(s.length + 1);
      s.selEnd = pick(s.length + 1);
      s.penColor = pick(kColorCount);
      s.penAspect = pick(kFontAspectCount);
      (pick(3) == 0 ? applyFlash : pick(2) == 0 ? applyColor : applyFontAspect)(e);
      s.selAnchor = s.selEnd = s.cursor;
    } else if (roll < 89) {
      what = "a time, date or animation field";
      (pick(3) == 0   ? insertTimeField
       : pick(2) == 0 ? insertDateField
                      : [](EditSession& x) { insertAnimation(x, 1); })(e);
    } else if (roll < 97) {
      const struct {
        const char* name;
        void (*operation)(EditSession&);
      } buttons[] = {{"next message", nextMessage},   {"previous message", previousMessage},
                     {"first message", firstMessage}, {"last message", lastMessage},
                     {"new message", newMessage},     {"the on/off light", toggleMessageOn}};
      const auto& button = buttons[pick(6)];
      what = button.name;
      button.operation(e);
      saved = true;
    } else {
      what = "the header button";
      toggleHeaderEditing(e);
      saved = true;
    }
    const std::string step = "action " + std::to_string(action) + " (" + what + ")";
    expectStoreInvariants(e.store, step);
    if (saved) expectFilesRead(scratch, step);
    if (::testing::Test::HasFatalFailure()) return;
  }
  EXPECT_FALSE(f.process.ended());
  // Nothing is allocated per action: the heap after the first tenth is
  // where it stays, give or take what the clipboard and the files' reads
  // hold at one time.
  if (actions >= 1000) {
    EXPECT_LT(ORVEX_LIVE_HEAP_BYTES(), heapAtWarm + (1u << 20));
  }
}

TEST(EditingSoak, RandomActionsOnEveryShippedProfileKeepTheStoreWhole) {
  for (const char* display : kShippedProfiles) {
    SCOPED_TRACE(display);
    soak(display, actionsPerProfile());
    if (HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace orvex
