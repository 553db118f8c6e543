// A long scripted session on a two-line sign: random keys, selections,
// clipboard and undo, fields and animations, pen changes, navigation, new
// and deleted messages and header switches, from a fixed seed. After every
// step the store keeps the invariants of its data model; every message file
// the session writes loads back to what the store held when it was saved.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "editor/store/caret_view.h"
#include "editor/store/line_breaking.h"
#include "tests/store/editing_fixture.h"

namespace orvex {
namespace {

using testing_support::EditingFixture;
using testing_support::kTwoLineSign;

constexpr int kSteps = 3000;
constexpr unsigned kSeed = 20240611;
constexpr int kMostMessages = 8;

// The buffers as the message files carry them, taken when a save happens.
struct Snapshot {
  int number = 0;
  bool header = false;
  int length = 0;
  std::vector<std::uint8_t> text, colorFlash, font, aspect, fieldMark, animCode, pageMode,
      pageSpeed, lineJustify;
  std::uint8_t onOff = 0;
};

Snapshot take(const MessageStore& s, bool header) {
  Snapshot shot;
  shot.number = s.currentMessage;
  shot.header = header;
  shot.length = s.length;
  auto copy = [&](const std::uint8_t* a) { return std::vector<std::uint8_t>(a, a + kSlots); };
  shot.text = copy(s.text);
  shot.colorFlash = copy(s.colorFlash);
  shot.font = copy(s.font);
  shot.aspect = copy(s.aspect);
  shot.fieldMark = copy(s.fieldMark);
  shot.animCode = copy(s.animCode);
  shot.pageMode = copy(s.pageMode);
  shot.pageSpeed = copy(s.pageSpeed);
  shot.lineJustify = copy(s.lineJustify);
  shot.onOff = s.lineJustifyRecord[kOnOffSlot];
  return shot;
}

class Session {
 public:
  Session() : random_(kSeed) {
    scratch_ = std::make_unique<Editor>(x_.f.boxes, x_.f.process, x_.f.clock);
    scratch_->edit.profile = x_.e.profile;
    scratch_->edit.metrics = x_.e.metrics;
  }

  void run() {
    for (step_ = 0; step_ < kSteps && !::testing::Test::HasFailure(); ++step_) {
      act();
      checkInvariants();
    }
    saveOnExit(x_.e);
    expectSavedAsHeld(take(x_.s, x_.s.editingHeader != 0));
  }

 private:
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  bool chance(int percent) { return pick(100) < percent; }

  std::string where() const {
    std::ostringstream out;
    out << "step " << step_ << " (" << lastAction_ << "), message " << x_.s.currentMessage
        << (x_.s.editingHeader ? " header" : " text") << ", length " << x_.s.length << ", caret "
        << x_.s.cursor << ", selection " << x_.s.selAnchor << " to " << x_.s.selEnd << "\n  text: ";
    // As the message dump shows it: codes outside "0" to "z" in brackets,
    // each field mark behind its character.
    for (int i = 0; i < x_.s.length; ++i) {
      const std::uint8_t c = x_.s.text[i];
      if (c >= '0' && c <= 'z')
        out << c;
      else
        out << '[' << int(c) << ']';
      if (x_.s.fieldMark[i]) out << '{' << x_.s.fieldMark[i] << '}';
    }
    return out.str();
  }

  void key(int code, const char* name) {
    lastAction_ = name;
    handleKey(x_.e, code);
  }

  // One user action, chosen at random with weights like a user's.
  void act() {
    MessageStore& s = x_.s;
    EditSession& e = x_.e;
    s.shiftHeld = chance(20) ? 1 : 0;
    const int roll = pick(100);
    if (roll < 35) {
      static const char kTyped[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghij 0123456789  .,";
      key(static_cast<unsigned char>(kTyped[pick(sizeof kTyped - 1)]), "type");
    } else if (roll < 40) {
      key(kKeyEnter, "enter");
    } else if (roll < 55) {
      static const int kMoves[] = {kKeyLeft, kKeyRight, kKeyUp,     kKeyDown,
                                   kKeyHome, kKeyEnd,   kKeyPageUp, kKeyPageDown};
      key(kMoves[pick(8)], "move");
    } else if (roll < 62) {
      key(chance(50) ? kKeyBackspace : kKeyDelete, "delete");
    } else if (roll < 70) {
      static const int kEdits[] = {kKeyCopy, kKeyCut, kKeyPaste, kKeyUndo};
      key(kEdits[pick(4)], "clipboard or undo");
    } else if (roll < 75) {
      drag();
    } else if (roll < 79) {
      lastAction_ = "field";
      if (chance(50))
        insertTimeField(e);
      else
        insertDateField(e);
    } else if (roll < 82) {
      lastAction_ = "animation";
      insertAnimation(e, pick(kAnimationCount));
    } else if (roll < 87) {
      applyPen();
    } else {
      messageBar();
    }
  }

  // A click at one character and a drag to another, as the text window does.
  void drag() {
    MessageStore& s = x_.s;
    lastAction_ = "drag";
    s.cursor = pick(s.length + 1);
    syncPenFromCaret(x_.e);
    s.selAnchor = s.selEnd = s.cursor;
    s.selEnd = s.cursor = pick(s.length + 1);
  }

  // The toolbar sets the pen, then applies it; the faces stay the small
  // ones, so the two-line small-font state holds throughout.
  void applyPen() {
    MessageStore& s = x_.s;
    EditSession& e = x_.e;
    switch (pick(5)) {
      case 0:
        lastAction_ = "flash";
        s.penFlash = s.penFlash ? 0 : kFlashBit;
        applyFlash(e);
        break;
      case 1:
        lastAction_ = "colour";
        s.penColor = pick(kColorCount);
        applyColor(e);
        break;
      case 2: {
        lastAction_ = "font panel";
        static const int kSmallFaces[] = {0, 1, 5};
        s.penFont = kSmallFaces[pick(3)];
        s.penAspect = pick(kFontAspectCount);
        applyFontAspect(e);
        break;
      }
      case 3:
        lastAction_ = "size list";
        limitFontSizeForHeader(e, pick(2));
        if (s.penSize == 0) s.penAspect = 0;
        applyFontAspect(e);
        applyFontAll(e);
        break;
      default:
        lastAction_ = "mode";
        s.penMode = pick(kModeCount);
        s.penSpeed = pick(kSpeedCount);
        setPageMode(e, s.cursor);
        setPageSpeed(e, s.cursor);
        reflow(e);
        break;
    }
  }

  // The message bar and the header button. Each of them saves the buffers;
  // the files must then load back to what was saved.
  void messageBar() {
    EditSession& e = x_.e;
    MessageStore& s = x_.s;
    const Snapshot before = take(s, s.editingHeader != 0);
    const int count = countMessages(e.profile);
    switch (pick(7)) {
      case 0:
        lastAction_ = "next";
        nextMessage(e);
        break;
      case 1:
        lastAction_ = "previous";
        previousMessage(e);
        break;
      case 2:
        lastAction_ = "first";
        firstMessage(e);
        break;
      case 3:
        lastAction_ = "last";
        lastMessage(e);
        break;
      case 4:
        lastAction_ = "new message";
        if (count + 1 >= kMostMessages) return;
        newMessage(e);
        break;
      case 5:
        lastAction_ = "on/off";
        toggleMessageOn(e);
        return;
      default:
        lastAction_ = "header";
        toggleHeaderEditing(e);
        break;
    }
    // Every one of them saved what the buffers held first; a new message
    // has moved it up one number since.
    Snapshot saved = before;
    if (lastAction_ == std::string("new message")) ++saved.number;
    expectSavedAsHeld(saved);
    // A message just loaded has its page and line values whole. (Leaving a
    // header gives the text another face, which breaks its lines anew.)
    if (!before.header && !s.editingHeader) expectPagesWhole();
  }

  // Loads what the files of the snapshot's message hold into a second
  // editor and compares it with what the buffers held.
  void expectSavedAsHeld(const Snapshot& shot) {
    Editor& e = *scratch_;
    MessageStore& s = e.edit.store;
    clearBuffers(e.edit, false);
    if (shot.header)
      loadMessageHeader(e.edit, shot.number);
    else
      loadMessage(e.edit, shot.number);
    const std::string at = where() + ", saved message " + std::to_string(shot.number);
    ASSERT_EQ(s.length, shot.length) << at;
    for (int i = 0; i < shot.length; ++i) {
      ASSERT_EQ(s.text[i], shot.text[i]) << at << " at " << i;
      ASSERT_EQ(s.colorFlash[i], shot.colorFlash[i]) << at << " at " << i;
      ASSERT_EQ(s.font[i], shot.font[i]) << at << " at " << i;
      ASSERT_EQ(s.aspect[i], shot.aspect[i]) << at << " at " << i;
      ASSERT_EQ(s.fieldMark[i], shot.fieldMark[i]) << at << " at " << i;
    }
    if (!shot.header) {
      EXPECT_EQ(s.lineJustifyRecord[kOnOffSlot], shot.onOff) << at;
    }
    // Every animation keeps its code: it stands where a line begins.
    for (int i = 0; i < shot.length; ++i)
      if (shot.fieldMark[i] == kAnimationMark) {
        ASSERT_EQ(s.animCode[i], shot.animCode[i]) << at << " at " << i;
      }
  }

  // After a message is loaded, every page has one mode and one speed and
  // every line one justification.
  void expectPagesWhole() {
    const MessageStore& s = x_.s;
    const int perPage = linesPerPage(x_.e.profile, x_.e.metrics);
    int line = 0;
    int pageStart = 0, lineStart = 0;
    for (int i = 0; i <= s.length; ++i) {
      if (s.pageMode[i] != s.pageMode[pageStart] || s.pageSpeed[i] != s.pageSpeed[pageStart])
        ADD_FAILURE() << where() << ": page values differ at " << i;
      if (s.lineJustify[i] != s.lineJustify[lineStart])
        ADD_FAILURE() << where() << ": line values differ at " << i;
      if (i < s.length && isBreak(s.text[i])) {
        // The break closes its line and page; the next slot begins the next.
        ++line;
        lineStart = i + 1;
        if (line % perPage == 0) pageStart = i + 1;
      }
      if (::testing::Test::HasFailure()) return;
    }
  }

  void checkInvariants() {
    const MessageStore& s = x_.s;
    const EditSession& e = x_.e;
    const int capacity = s.editingHeader ? kMaxHeaderLength : kMaxTextLength;
    ASSERT_GE(s.length, 0) << where();
    ASSERT_LE(s.length, capacity) << where();
    ASSERT_EQ(s.text[s.length], 0) << where();
    for (int i = 0; i < s.length; ++i) ASSERT_NE(s.text[i], 0) << where() << " at " << i;
    ASSERT_GE(s.cursor, 0) << where();
    ASSERT_LE(s.cursor, s.length) << where();
    ASSERT_LE(s.clipCount, kClipboardSize) << where();

    // A field is a run that spells its sample.
    for (int i = 0; i < s.length;) {
      const std::uint8_t mark = s.fieldMark[i];
      if (mark != kTimeFieldMark && mark != kDateFieldMark) {
        ++i;
        continue;
      }
      const bool time = mark == kTimeFieldMark;
      const char* sample = time ? e.settings.timeSample : e.settings.dateSample;
      const int n = time ? e.settings.timeSampleLength : e.settings.dateSampleLength;
      int run = i;
      while (run < s.length && s.fieldMark[run] == mark) ++run;
      ASSERT_EQ((run - i) % n, 0) << where() << ": a field cut at " << i;
      for (int k = i; k < run; ++k)
        ASSERT_EQ(s.text[k], static_cast<std::uint8_t>(sample[(k - i) % n]))
            << where() << " at " << k;
      i = run;
    }

    // An animation is a placeholder with its code at the start of a line:
    // an even one, followed by two breaks, in the two-line small-font state.
    ASSERT_TRUE(twoLineSmallFont(e.store, e.metrics)) << where();
    for (int p = 0; p < s.length; ++p) {
      if (s.fieldMark[p] != kAnimationMark) continue;
      ASSERT_FALSE(s.editingHeader) << where();
      ASSERT_EQ(s.text[p], kAnimationPlaceholder) << where() << " at " << p;
      ASSERT_NE(s.animCode[p], 0) << where() << " at " << p;
      ASSERT_TRUE(p == 0 || s.text[p - 1] == kHardBreak) << where() << " at " << p;
      ASSERT_EQ(lineOf(s, p) % 2, 0) << where() << " at " << p;
      ASSERT_TRUE(p + 2 < s.length + 1 && isBreak(s.text[p + 1]) && isBreak(s.text[p + 2]))
          << where() << " at " << p;
    }
  }

  EditingFixture x_{kTwoLineSign};
  std::unique_ptr<Editor> scratch_;
  std::mt19937 random_;
  int step_ = 0;
  const char* lastAction_ = "start";
};

TEST(EditingSession, ThousandsOfRandomStepsKeepTheStoreWholeAndTheFilesTrue) {
  Session session;
  session.run();
}

}  // namespace
}  // namespace orvex
