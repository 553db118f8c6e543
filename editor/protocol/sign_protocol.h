#pragma once
// The editor's side of the Orvex sign protocol: the control bytes, the file
// labels, the record of remembered codes that the text encoder compares
// against, and the writers of the per-character codes.
//
// A packet: [five 0x01] SOH "Z00" block... EOT; a block: STX command data ETX
// [four checksum digits]. Which packets carry the 0x01 prefix and checksums
// is fixed per packet (packets.h).
#include <cstdint>

#include "editor/protocol/byte_string.h"

namespace orvex {

struct DisplayProfile;
struct MessageStore;
class Transmitter;

constexpr std::uint8_t kSoh = 0x01;  // start of a packet; also the sync byte
constexpr std::uint8_t kStx = 0x02;  // start of a block
constexpr std::uint8_t kEtx = 0x03;  // end of a block
constexpr std::uint8_t kEot = 0x04;  // end of a packet
constexpr std::uint8_t kEsc = 0x1B;  // starts a position + mode sequence in a text

// The address field behind SOH of every packet the editor sends.
inline constexpr char kSignAddress[] = "Z00";

// The commands that open the blocks, right behind STX.
constexpr std::uint8_t kWriteTextCommand = 'A';        // label, text: a text file
inline constexpr char kMemoryCommand[] = "E$";         // per file: label "AU" size "FF00"
inline constexpr char kRunSequenceCommand[] = "E.TU";  // the labels in showing order
inline constexpr char kTimeFormatCommand[] = "E'";     // the clock format that follows
constexpr std::uint8_t kTwentyFourHourClock = 'M';
constexpr std::uint8_t kTwelveHourClock = 'S';

// Encoding stops once the encoded text reaches this many bytes. The pass that
// crosses it and the closing codes write at most 64 bytes more.
constexpr int kEncodeLimit = 1010;
constexpr int kEncodedTextCapacity = kEncodeLimit + 64;

// Every packet that is sent fits in 65535 bytes (the send-all checks).
constexpr int kPacketCapacity = 65535;

// A text-file block: STX, "A", the label, the encoded text, ETX.
constexpr int kTextFileBlockCapacity = 3 + kEncodedTextCapacity + 1;

// The one-character names of the sign's files, for the 1st, 2nd, ... message
// of a send-all. The preview always uses "?" (index 80).
constexpr int kFileLabelCount = 86;
inline constexpr char fileLabels[kFileLabelCount + 1] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz123456789+-*/=<>()!#&%$;:.[]?\\_{|}";
static_assert(sizeof fileLabels == kFileLabelCount + 1);
constexpr int kPreviewLabelIndex = 80;

// Most memory-configuration entries a sign is given, whatever its profile
// says; and the entries there are labels for.
constexpr int kMaxMemoryEntries = 90;
constexpr int kMaxLabelledEntries =
    kMaxMemoryEntries < kFileLabelCount ? kMaxMemoryEntries : kFileLabelCount;

// Memory configuration: STX "E$", per entry label + "AU" size "FF00", ETX.
constexpr int kMemoryEntryLength = 10;
constexpr int kMemoryBlockCapacity = 3 + kMaxLabelledEntries * (1 + kMemoryEntryLength) + 1;
// Run sequence: STX "E." "TU", the labels, ETX.
constexpr int kRunBlockCapacity = 5 + kMaxLabelledEntries + 1;
// Time block STX "E " hhmm ETX; date block STX "E;" mmddyy ETX.
constexpr int kTimeBlockLength = 8;
constexpr int kDateBlockLength = 10;

using EncodedText = ByteString<kEncodedTextCapacity>;
using PacketBuffer = ByteString<kPacketCapacity>;
using TextFileBlock = ByteString<kTextFileBlockCapacity>;

// The protocol state of one run of the editor. The first six fields are the
// record the sign link and the send commands know; the remembered values are
// never reset between messages, so within one encoded text they only suppress
// repeats, and the one value not forced out at the start of an encoding (the
// flash state under protocol kind 2) compares against the encoding before.
struct SignProtocol {
  std::uint32_t protocolKind = 1;   // 0, 1, 2; 3 for any other profile value
  std::uint32_t lastColor = 8;      // colour value 0-11 written last
  std::uint32_t lastFlash = 0;      // flash bit (0 or 0x80) written last
  std::uint32_t lastFont = 1;       // font slot 0-9 written last
  std::uint32_t lastJustify = 1;    // 0 centred, 1 left; protocol kind 2 only
  std::uint8_t positionChar = '0';  // written after ESC: '0', '&' behind a header, or ' '

  // Kept beside the record rather than in it.
  std::uint32_t lastAspect = 0;     // font aspect 0-4 written last
  std::int8_t shortFontTable = -1;  // usesShortFontTable(): -1 until worked out

  EncodedText encodedText;    // header part, then body part, of one message
  PacketBuffer packetBuffer;  // the packet being assembled

  // Built by buildMemoryAndRunFrames, kept until its next call.
  ByteString<kMemoryBlockCapacity> memoryBlock;
  ByteString<kRunBlockCapacity> runBlock;
  // Overwritten by setClock; until then they hold 00:00 and 01 01 97.
  std::uint8_t timeBlock[kTimeBlockLength] = {kStx, 'E', ' ', '0', '0', '0', '0', kEtx};
  std::uint8_t dateBlock[kDateBlockLength] = {kStx, 'E', ';', '0', '1', '0', '1', '9', '7', kEtx};

  // Where finished packets go; the sign link attaches itself at start-up.
  // With none attached a packet is assembled and goes nowhere.
  Transmitter* transmitter = nullptr;
};

// The first step of the protocol's start-up: takes the profile's protocol
// variant. Returns whether the start-up goes on to query the sign on the
// configured COM port (a known protocol and a port other than 0).
bool configureSignProtocol(SignProtocol& protocol, std::int32_t profileProtocol,
                           std::int32_t comValue);

// Empties encodedText and sets positionChar to '0'; nothing else is reset.
void resetEncoder(SignProtocol& protocol);

// True when the sign's signature is exactly "364", "144" or "145"; worked
// out on first use and remembered for the rest of the run.
bool usesShortFontTable(SignProtocol& protocol, const DisplayProfile& profile);

// The code writers append to encodedText and return the number of bytes
// written, 0 when nothing changed. Position i is a character position; at
// position 0 a code is always written.
int modeCode(SignProtocol& protocol, int mode);
int colorCode(SignProtocol& protocol, const MessageStore& store, int i);
int flashCode(SignProtocol& protocol, const MessageStore& store, int i);
int fontCode(SignProtocol& protocol, const MessageStore& store, const DisplayProfile& profile,
             int i);
int justifyCode(SignProtocol& protocol, const MessageStore& store, int i);

// The byte sent after 0x08 for a character of the sign's extended set
// (0x80 to 0xC1), else 0.
std::uint8_t extendedCharacterCode(std::uint8_t c);

}  // namespace orvex
