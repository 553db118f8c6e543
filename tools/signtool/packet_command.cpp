// signtool packet preview N | send-all [--at YYYY-MM-DDTHH:MM] | time-format:
// the packet that the editor would hand to the sign link, built by the
// editor's own code from the folder's message files, printed as upper-case
// hexadecimal bytes on one line (without the five NUL bytes the link writes
// first) and its length on the next. No port is opened.
#include <cctype>
#include <cstdio>
#include <ctime>
#include <string>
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

// Reads the digits at text[from, from + count) as a number.
bool readDigits(const std::string& text, std::size_t from, std::size_t count, int& value) {
  value = 0;
  for (std::size_t i = from; i < from + count; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    value = value * 10 + (text[i] - '0');
  }
  return true;
}

// YYYY-MM-DDTHH:MM as a local time; otherwise says what is wrong with it.
std::string parseLocalTime(const std::string& text, std::tm& time) {
  int year, month, day, hour, minute;
  if (text.size() != 16 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
      !readDigits(text, 0, 4, year) || !readDigits(text, 5, 2, month) ||
      !readDigits(text, 8, 2, day) || !readDigits(text, 11, 2, hour) ||
      !readDigits(text, 14, 2, minute))
    return "--at " + text + ": not of the form YYYY-MM-DDTHH:MM";
  const auto wrong = [&](const char* what, int value, const char* range) {
    return "--at " + text + ": " + what + " " + std::to_string(value) + " is not " + range;
  };
  if (month < 1 || month > 12) return wrong("month", month, "1 to 12");
  if (day < 1 || day > 31) return wrong("day", day, "1 to 31");
  if (hour > 23) return wrong("hour", hour, "0 to 23");
  if (minute > 59) return wrong("minute", minute, "0 to 59");
  time = {};
  time.tm_year = year - 1900;
  time.tm_mon = month - 1;
  time.tm_mday = day;
  time.tm_hour = hour;
  time.tm_min = minute;
  return "";
}

void printPacket(const std::vector<std::uint8_t>& packet) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string line;
  line.reserve(packet.size() * 3);
  for (std::size_t i = 0; i < packet.size(); ++i) {
    if (i > 0) line += ' ';
    line += kDigits[packet[i] >> 4];
    line += kDigits[packet[i] & 15];
  }
  std::printf("%s\n%zu bytes\n", line.c_str(), packet.size());
}

enum class Packet { preview, sendAll, timeFormat };

// The packet and its arguments; kUsage after saying what is wrong.
int parsePacketArguments(SignTool& tool, Packet& packet, int& number) {
  std::string at;
  const bool fixedTime = tool.args.value("--at", at);
  const std::string kind = tool.args.takeWord();
  if (kind == "preview") {
    packet = Packet::preview;
    if (const int status = checkArguments(tool, 1); status != kOk) return status;
    if (!parseMessageNumber(tool.args.words()[0], number))
      return notAMessageNumber(tool, tool.args.words()[0]);
  } else if (kind == "time-format") {
    packet = Packet::timeFormat;
  } else if (kind == "send-all") {
    packet = Packet::sendAll;
  } else {
    return usageError(tool, kind.empty() ? "which packet? preview N, send-all or time-format"
                                         : "unknown packet: " + kind);
  }
  if (packet != Packet::preview)
    if (const int status = checkArguments(tool, 0); status != kOk) return status;
  if (fixedTime && packet != Packet::sendAll)
    return usageError(tool, "--at belongs to packet send-all");
  if (fixedTime) {
    std::tm time;
    if (const std::string problem = parseLocalTime(at, time); !problem.empty())
      return usageError(tool, problem);
    tool.clock.fixLocalTime(time);
  }
  return kOk;
}

}  // namespace

int packetCommand(SignTool& tool) {
  Packet packet = Packet::preview;
  int number = 0;
  if (const int status = parsePacketArguments(tool, packet, number); status != kOk) return status;
  if (!loadConfiguration(tool)) return kConfigurationError;
  if (packet == Packet::preview)
    if (const int status = requireMessage(tool, number); status != kOk) return status;

  orvex::Editor& e = tool.editor;
  orvex::RecordingTransmitter recorder;
  e.edit.settings.comPort = kPrintingPort;
  orvex::configureSignProtocol(e.sign.protocol, e.edit.profile.protocol, e.edit.settings.comPort);
  e.sign.protocol.transmitter = &recorder;
  orvex::clearBuffers(e.edit, true);
  switch (packet) {
    case Packet::preview:
      // As the preview button does with message N on screen.
      e.edit.store.currentMessage = number;
      if (!orvex::loadOrReport(e.edit, number, false, "No packet was made.")) return kFileError;
      orvex::resetEncoder(e.sign.protocol);
      orvex::sendPreview(e.sign);
      break;
    case Packet::sendAll:
      orvex::sendActiveMessages(e.sign);
      break;
    case Packet::timeFormat:
      orvex::sendTimeFormat(e.sign);
      break;
  }
  if (recorder.count() == 0) return kNothingSent;
  printPacket(recorder.last());
  return kOk;
}

}  // namespace signtool
