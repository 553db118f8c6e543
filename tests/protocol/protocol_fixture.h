#pragma once
// What the protocol tests share: an editor in a temporary folder with a sign
// configured and a recording transmitter, messages written into the buffers
// segment by segment, message files laid out byte by byte, and expected
// bytes written as readable notation.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editor/protocol/recording_transmitter.h"
#include "editor/protocol/sign_protocol.h"
#include "editor/config/settings.h"
#include "editor/store/message_store.h"
#include "tests/support/editor_fixture.h"

namespace protocol_testing {

// Bytes from a notation of two-digit hexadecimal bytes and quoted texts,
// separated by blanks: "1B '0b' 1C '1' 17 'HI'".
inline std::string bytes(std::string_view notation) {
  std::string out;
  for (std::size_t i = 0; i < notation.size();) {
    const char c = notation[i];
    if (c == ' ') {
      ++i;
    } else if (c == '\'') {
      const std::size_t end = notation.find('\'', i + 1);
      out.append(notation.substr(i + 1, end - i - 1));
      i = end + 1;
    } else {
      out += static_cast<char>(std::stoi(std::string(notation.substr(i, 2)), nullptr, 16));
      i += 2;
    }
  }
  return out;
}

// Upper-case two-digit hexadecimal bytes separated by blanks.
inline std::string hex(std::string_view data) {
  std::string out;
  char digits[4];
  for (std::size_t i = 0; i < data.size(); ++i) {
    std::snprintf(digits, sizeof digits, i ? " %02X" : "%02X", static_cast<unsigned char>(data[i]));
    out += digits;
  }
  return out;
}

inline std::string text(const std::uint8_t* data, int length) {
  return std::string(reinterpret_cast<const char*>(data), static_cast<std::size_t>(length));
}
inline std::string text(const std::vector<std::uint8_t>& data) {
  return text(data.data(), static_cast<int>(data.size()));
}

// The attributes of a run of characters, with the page and line values of
// the page and line they belong to.
struct Attr {
  std::uint8_t color = 0;
  bool flash = false;
  std::uint8_t font = 1;
  std::uint8_t aspect = 0;
  std::uint8_t mark = orvex::kPlainCharacter;
  std::uint8_t anim = 0;
  std::uint8_t mode = 2;  // Hold
  std::uint8_t speed = 3;
  std::uint8_t justify = 0;
};

struct Segment {
  Segment(std::string c, Attr a = {}) : chars(std::move(c)), attr(a) {}
  std::string chars;
  Attr attr;
};

inline void setSlot(orvex::MessageStore& s, int i, std::uint8_t c, const Attr& a) {
  s.text[i] = c;
  s.colorFlash[i] = static_cast<std::uint8_t>(a.color | (a.flash ? orvex::kFlashBit : 0));
  s.font[i] = a.font;
  s.aspect[i] = a.aspect;
  s.fieldMark[i] = a.mark;
  s.animCode[i] = a.anim;
  s.pageMode[i] = a.mode;
  s.pageSpeed[i] = a.speed;
  s.lineJustify[i] = a.justify;
}

// Writes the segments into the buffers as the editing operations leave
// them: a break carries the values of the page and line it ends, and the
// slot at `length` those of the last page and line.
inline void writeMessage(orvex::MessageStore& s, const std::vector<Segment>& segments) {
  int i = 0;
  for (const Segment& segment : segments)
    for (char c : segment.chars) setSlot(s, i++, static_cast<std::uint8_t>(c), segment.attr);
  if (!segments.empty()) setSlot(s, i, 0, segments.back().attr);
  s.text[i] = 0;
  s.length = i;
}

// The logical content of a text file (8531 bytes): "1.a1", four 256-byte
// line records, three count digits, five 1500-byte arrays.
struct TextFileImage {
  std::uint8_t animRecord[orvex::kRecordSlots] = {};
  std::uint8_t modeRecord[orvex::kRecordSlots] = {};
  std::uint8_t speedRecord[orvex::kRecordSlots] = {};
  std::uint8_t justifyRecord[orvex::kRecordSlots] = {};  // slot 255: on/off
  std::string count = "000";
  std::uint8_t text[orvex::kSlots] = {};
  std::uint8_t colorFlash[orvex::kSlots] = {};
  std::uint8_t font[orvex::kSlots] = {};
  std::uint8_t aspect[orvex::kSlots] = {};
  std::uint8_t fieldMark[orvex::kSlots] = {};
};

constexpr std::size_t kTextFileSize = 8531;

// The bytes on disk: the logical content with every 10 stored as 13 10.
inline std::string layOutTextFile(const TextFileImage& m) {
  std::string logical = "1.a1";
  for (const std::uint8_t* record : {m.animRecord, m.modeRecord, m.speedRecord, m.justifyRecord})
    logical += text(record, orvex::kRecordSlots);
  logical += m.count;
  for (const std::uint8_t* array : {m.text, m.colorFlash, m.font, m.aspect, m.fieldMark})
    logical += text(array, orvex::kSlots);
  EXPECT_EQ(logical.size(), kTextFileSize);
  std::string disk;
  for (char c : logical) {
    if (c == 10) disk += '\r';
    disk += c;
  }
  return disk;
}

// A profile and protocol state as start-up leaves them for a sign of this
// protocol and signature, with a configured port and a recording link.
struct ProtocolFixture : ::testing::Test {
  testing_support::EditorFixture f;
  orvex::Editor& e = *f.editor;
  orvex::MessageStore& s = e.edit.store;
  orvex::SignProtocol& p = e.sign.protocol;
  orvex::RecordingTransmitter link;

  ProtocolFixture() { configure(1, "364"); }

  void configure(int protocol, const char* signature, int lineCount = 1, int yres = 7) {
    f.configureSign(protocol, yres);
    std::snprintf(e.edit.profile.signature, sizeof e.edit.profile.signature, "%s", signature);
    e.edit.profile.lineCount = lineCount;
    e.edit.profile.messageCount = 26;
    e.edit.settings.timeFormat = 1;
    e.edit.settings.dateFormat = 1;
    orvex::buildTimeDateSamples(e.edit.settings);
    p = orvex::SignProtocol{};
    e.edit.settings.comPort = 1;
    orvex::configureSignProtocol(p, protocol, e.edit.settings.comPort);
    p.transmitter = &link;
    orvex::clearBuffers(e.edit, true);
  }

  std::string encoded() const { return text(p.encodedText.data(), p.encodedText.size()); }
  std::string packet() const { return text(p.packetBuffer.data(), p.packetBuffer.size()); }
  const std::vector<platform::LoggedBox>& boxes() const { return f.boxes.log(); }
};

}  // namespace protocol_testing
