// signtool packet preview N | send-all [--at YYYY-MM-DDTHH:MM] | time-format:
// the packet that the editor would hand to the sign link, built by the
// editor's own code from the folder's message files, printed as upper-case
// hexadecimal bytes on one line (without the five NUL bytes the link writes
// first) and its length on the next. No port is opened.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

#include "editor/protocol/packets.h"
#include "editor/protocol/recording_transmitter.h"
#include "editor/store/message_files.h"
#include "editor/store/save_report.h"
#include "tools/signtool/signtool.h"

namespace signtool {
namespace {

// The packet is printed, not sent: any configured port lets it through, and
// the COM value of Editor.ini plays no part.
constexpr int kPrintingPort = 1;

int packetUsage() {
  std::fprintf(stderr,
               "usage: signtool [--folder DIR] packet preview N          (N from 0 to 254)\n"
               "       signtool [--folder DIR] packet send-all [--at YYYY-MM-DDTHH:MM]\n"
               "       signtool [--folder DIR] packet time-format\n");
  return kUsage;
}

// Reads the digits at text[from, from + count) as a number.
bool readDigits(const char* text, int from, int count, int& value) {
  value = 0;
  for (int i = from; i < from + count; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    value = value * 10 + (text[i] - '0');
  }
  return true;
}

// YYYY-MM-DDTHH:MM as a local time.
bool parseLocalTime(const char* text, std::tm& time) {
  if (std::strlen(text) != 16 || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
      text[13] != ':')
    return false;
  int year, month, day, hour, minute;
  if (!readDigits(text, 0, 4, year) || !readDigits(text, 5, 2, month) ||
      !readDigits(text, 8, 2, day) || !readDigits(text, 11, 2, hour) ||
      !readDigits(text, 14, 2, minute))
    return false;
  if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59) return false;
  time = {};
  time.tm_year = year - 1900;
  time.tm_mon = month - 1;
  time.tm_mday = day;
  time.tm_hour = hour;
  time.tm_min = minute;
  return true;
}

void printPacket(const std::vector<std::uint8_t>& packet) {
  for (std::size_t i = 0; i < packet.size(); ++i) std::printf(i ? " %02X" : "%02X", packet[i]);
  std::printf("\n%zu bytes\n", packet.size());
}

enum class Packet { preview, sendAll, timeFormat };

// The packet and its arguments; false on anything else.
bool parsePacketArguments(SignTool& tool, Packet& packet, int& number) {
  if (tool.argc < 1) return false;
  const char* kind = tool.argv[0];
  if (std::strcmp(kind, "preview") == 0) {
    packet = Packet::preview;
    return tool.argc == 2 && parseMessageNumber(tool.argv[1], number);
  }
  if (std::strcmp(kind, "time-format") == 0) {
    packet = Packet::timeFormat;
    return tool.argc == 1;
  }
  if (std::strcmp(kind, "send-all") != 0) return false;
  packet = Packet::sendAll;
  if (tool.argc == 1) return true;
  std::tm at;
  if (tool.argc != 3 || std::strcmp(tool.argv[1], "--at") != 0 || !parseLocalTime(tool.argv[2], at))
    return false;
  tool.clock.fixLocalTime(at);
  return true;
}

}  // namespace

int packetCommand(SignTool& tool) {
  Packet packet = Packet::preview;
  int number = 0;
  if (!parsePacketArguments(tool, packet, number)) return packetUsage();
  if (!loadConfiguration(tool)) return kConfigurationError;

  orvex::Editor& e = tool.editor;
  orvex::RecordingTransmitter recorder;
  e.settings.comPort = kPrintingPort;
  orvex::configureSignProtocol(e.protocol, e.profile.protocol, e.settings.comPort);
  e.protocol.transmitter = &recorder;
  orvex::clearBuffers(e, true);
  switch (packet) {
    case Packet::preview:
      // As the preview button does with message N on screen.
      e.store.currentMessage = number;
      if (!orvex::loadOrReport(e, number, false, "No packet was made.")) return kFileError;
      orvex::resetEncoder(e.protocol);
      orvex::sendPreview(e);
      break;
    case Packet::sendAll:
      orvex::sendActiveMessages(e);
      break;
    case Packet::timeFormat:
      orvex::sendTimeFormat(e);
      break;
  }
  if (recorder.count() == 0) return kNothingSent;
  printPacket(recorder.last());
  return kOk;
}

}  // namespace signtool
