#include "editor/protocol/text_encoder.h"

#include "editor/protocol/checksum.h"
#include "editor/protocol/sign_session.h"
#include "editor/store/message_files.h"
#include "signmodel/text_codes.h"

namespace orvex {
namespace {

enum class Part { header, body };

// The codes as the sign reads them.
using virtualsign::kAfterHeaderPosition;
using virtualsign::kDateCode;
using virtualsign::kExtendedCode;
using virtualsign::kHeaderPosition;
using virtualsign::kTimeCode;
constexpr std::uint8_t kAnimationCommand = virtualsign::kTwoByteMode;
constexpr std::uint8_t kNumericDate = '7';
constexpr std::uint8_t kNamedDate = '8';

// A speed code is 0x1A minus the speed: 1 to 5 give 0x19 to 0x15, and
// Nohold (stored as 0) is sent as 17, giving 0x09.
constexpr std::uint8_t kSpeedBase = 0x1A;
constexpr int kNoholdValue = 17;
constexpr int kFastestSpeed = 5;
constexpr int kNoSpeedPending = 0;

// The value a page's speed is sent as. A stored value above 5 has no speed;
// 0x1A minus it would be a control byte (STX, ETX or EOT, or NUL at 26) that
// cuts the packet at the sign, so it is sent as the default speed.
int speedValue(std::uint8_t stored) {
  if (stored == 0) return kNoholdValue;
  return stored <= kFastestSpeed ? stored : kDefaultSpeed;
}

std::uint8_t speedCode(int value) { return static_cast<std::uint8_t>(kSpeedBase - value); }

// Positions behind the arrays read as the end of the text: a damaged file
// can leave no terminating 0 in the 1500 slots.
std::uint8_t textAt(const MessageStore& s, int i) { return i < kSlots ? s.text[i] : 0; }
int slotAt(int i) { return i < kSlots ? i : kSlots - 1; }

// At a break the slot behind it carries the values of the page that begins
// there.
int slotBehind(int i) { return slotAt(i + 1); }

// Steps over n characters of a field or an animation, but not past the end
// of the text: what lies behind the terminating 0 is not part of the
// message. Only a damaged file has a field that runs into the end.
int stepOver(const MessageStore& s, int i, int n) {
  for (int k = 0; k < n && textAt(s, i) != 0; ++k) ++i;
  return i;
}

// One run over the characters of a header or a body.
struct Encoding {
  SignSession& session;
  Part part;
  int i = 0;
  int currentMode = 0;
  int currentSpeed = 0;
  int pendingSpeed = kNoSpeedPending;
};

// The mode, the attribute codes of the first character and the first page's
// speed. Protocol kind 2 sends no flash code here, so its flash state still
// compares against the encoding before.
void writeOpeningCodes(Encoding& x) {
  SignSession& e = x.session;
  SignProtocol& p = e.protocol;
  const MessageStore& s = e.edit.store;
  x.currentMode = s.pageMode[1];
  modeCode(p, x.currentMode);
  colorCode(e.protocol, e.edit.store, 0);
  if (p.protocolKind == 2) {
    fontCode(e.protocol, e.edit.store, e.edit.profile, 0);
    justifyCode(e.protocol, e.edit.store, 0);
  } else {
    flashCode(e.protocol, e.edit.store, 0);
    fontCode(e.protocol, e.edit.store, e.edit.profile, 0);
  }
  x.currentSpeed = speedValue(s.pageSpeed[1]);
  p.encodedText.append(speedCode(x.currentSpeed));
}

// ESC, the position byte, "n" and the animation's code letter; then past the
// placeholder and the break behind it. A placeholder without a code (never
// made by the editor) would send a NUL byte, which the sign takes for the
// start of a new transmission, so it sends nothing.
void writeAnimation(Encoding& x) {
  SignProtocol& p = x.session.protocol;
  const MessageStore& s = x.session.edit.store;
  const std::uint8_t code = s.animCode[x.i];
  if (code != 0) {
    p.encodedText.append(kEsc);
    p.encodedText.append(p.positionChar);
    p.encodedText.append(kAnimationCommand);
    p.encodedText.append(code);
  }
  x.i = stepOver(s, x.i, 2);
}

// A line or page break. The speed code of a page is written at its end, so a
// change of speed only becomes pending here. A change of mode sends a mode
// sequence instead of the break (in a header the break is dropped and the
// mode stays); in the rotate modes a break is a blank; otherwise the break
// stays to be sent as a character.
void writeBreakCodes(Encoding& x) {
  SignSession& e = x.session;
  SignProtocol& p = e.protocol;
  const MessageStore& s = e.edit.store;
  EncodedText& out = p.encodedText;
  if (x.pendingSpeed != kNoSpeedPending) {
    out.append(speedCode(x.pendingSpeed));
    x.pendingSpeed = kNoSpeedPending;
  }
  const int behind = slotBehind(x.i);
  // Compared as stored: a Nohold page always differs from the 17 it is sent as.
  if (s.pageSpeed[behind] != x.currentSpeed) {
    x.currentSpeed = speedValue(s.pageSpeed[behind]);
    x.pendingSpeed = x.currentSpeed;
  }
  const int mode = s.pageMode[behind];
  if (mode != x.currentMode) {
    if (x.part == Part::body) {
      out.append(kEsc);
      out.append(p.positionChar);
      modeCode(p, mode);
      x.currentMode = mode;
    }
    ++x.i;
  } else if (isRotateMode(x.currentMode)) {
    out.append(' ');
    ++x.i;
  }
  if (p.protocolKind == 2) justifyCode(e.protocol, e.edit.store, slotAt(x.i));
}

// The attribute codes that changed, then the character: a time or date field
// as its code (stepping over the field's sample), a character of the
// extended set as kExtendedCode and its code, any other byte as it is.
void writeCharacter(Encoding& x) {
  SignSession& e = x.session;
  EncodedText& out = e.protocol.encodedText;
  const MessageStore& s = e.edit.store;
  const int i = x.i;
  if (i != 0) {
    colorCode(e.protocol, e.edit.store, i);
    flashCode(e.protocol, e.edit.store, i);
    fontCode(e.protocol, e.edit.store, e.edit.profile, i);
  }
  switch (s.fieldMark[i]) {
    case kTimeFieldMark:
      out.append(kTimeCode);
      x.i = stepOver(s, i, e.edit.settings.timeSampleLength);
      return;
    case kDateFieldMark:
      out.append(kDateCode);
      out.append(e.edit.settings.dateFormat == 1 ? kNumericDate : kNamedDate);
      x.i = stepOver(s, i, e.edit.settings.dateSampleLength);
      return;
    default:
      break;
  }
  const std::uint8_t c = s.text[i];
  const std::uint8_t extended = extendedCharacterCode(c);
  if (extended != 0) {
    out.append(kExtendedCode);
    out.append(extended);
  } else {
    out.append(c);
  }
  x.i = i + 1;
}

// Everything behind the position byte: opening codes, the characters until
// the text ends or the limit is reached, and the closing codes.
void encodeText(SignSession& e, Part part) {
  SignProtocol& p = e.protocol;
  const MessageStore& s = e.edit.store;
  EncodedText& out = p.encodedText;
  Encoding x{e, part};
  writeOpeningCodes(x);
  while (out.size() < kEncodeLimit && x.i < kSlots && s.text[x.i] != 0) {
    // The breaks placed around an animation are not sent: the animation
    // sequence stands for them.
    if (part == Part::body &&
        (s.fieldMark[x.i] == kBreakBeforeAnimation || s.fieldMark[x.i] == kBreakAfterAnimation)) {
      ++x.i;
      if (textAt(s, x.i) == 0) break;
    }
    const int passStart = x.i;
    if (s.text[x.i] == kAnimationPlaceholder) writeAnimation(x);
    if (isBreak(textAt(s, x.i))) writeBreakCodes(x);
    if (x.i == passStart) writeCharacter(x);
  }
  if (out.size() >= kEncodeLimit) e.reports.workingBufferFull(e.edit.boxes, out.size());
  if (x.pendingSpeed != kNoSpeedPending) out.append(speedCode(x.pendingSpeed));
  if (p.protocolKind == 2) justifyCode(e.protocol, e.edit.store, slotAt(x.i));
}

// The position byte of a body: a blank for the 16-row faces on a two-line
// sign, otherwise positionChar.
std::uint8_t bodyPosition(const SignSession& e) {
  const std::uint8_t firstFont = e.edit.store.font[0];
  if (e.edit.profile.lineCount == 2 && (firstFont == 3 || firstFont == 6)) return ' ';
  return e.protocol.positionChar;
}

// The position byte of a body behind an empty header: '0' after the small
// faces (slots 0, 1, 2, 5) and on signs taller than 16 dots, else a blank.
std::uint8_t positionAfterEmptyHeader(const SignSession& e) {
  const std::uint32_t font = e.protocol.lastFont;
  if (font == 0 || font == 1 || font == 2 || font == 5) return '0';
  return e.edit.profile.yres > 16 ? '0' : ' ';
}

}  // namespace

void encodeHeader(SignSession& e) {
  SignProtocol& p = e.protocol;
  p.encodedText.clear();
  if (e.edit.store.text[0] == 0) {
    p.positionChar = positionAfterEmptyHeader(e);
    return;
  }
  p.encodedText.append(kEsc);
  p.encodedText.append(kHeaderPosition);
  encodeText(e, Part::header);
  p.positionChar = kAfterHeaderPosition;
}

void encodeBody(SignSession& e) {
  e.protocol.encodedText.append(kEsc);
  e.protocol.encodedText.append(bodyPosition(e));
  encodeText(e, Part::body);
}

void encodeMessage(SignSession& e, int number) {
  e.reports.encoding = number;
  if (readHeaderLength(e.edit.profile, number) != 0) {
    loadMessageHeader(e.edit, number);
    encodeHeader(e);
  }
  loadMessage(e.edit, number);
  encodeBody(e);
}

void encodeTextFileBlock(SignSession& e, int number, std::uint8_t label, TextFileBlock& block) {
  resetEncoder(e.protocol);
  encodeMessage(e, number);
  block.clear();
  block.append(kStx);
  block.append(kWriteTextCommand);
  block.append(label);
  block.append(e.protocol.encodedText);
  block.append(kEtx);
}

int buildTextFileBlock(SignSession& e, int labelIndex) {
  if (labelIndex < 0 || labelIndex >= kFileLabelCount) return 0;
  TextFileBlock block;
  encodeTextFileBlock(e, e.edit.store.currentMessage,
                      static_cast<std::uint8_t>(fileLabels[labelIndex]), block);
  appendBlockWithChecksum(block, e.protocol.packetBuffer);
  return block.size();
}

}  // namespace orvex
