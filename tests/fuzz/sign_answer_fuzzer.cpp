// The sign's answer to the signature query, as the editor's start-up hears
// it: a serial layer of this target's own plays the sign, takes every byte
// the link writes and hands the input back as the answer, one byte at a
// time and with gaps where the input says so (a byte 0xFF stands for a
// quiet moment of the line). The link collects the answer and start-up
// checks the signature in it against the profile.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "editor/protocol/serial_library.h"
#include "editor/protocol/sign_startup.h"
#include "editor/app/editor.h"
#include "platform/headless/headless_message_boxes.h"
#include "tests/support/editor_fixture.h"

namespace {

constexpr std::uint8_t kQuiet = 0xFF;

// The line: what the sign still has to say.
const std::uint8_t* answer = nullptr;
std::size_t answerLeft = 0;
SerialPort port;

int readChar(SerialPort*) {
  if (answerLeft == 0 || *answer == kQuiet) return SERIALPORT_ERROR_READ;
  --answerLeft;
  return *answer++;
}
int writeChar(SerialPort*, int) { return 0; }
int closePort(SerialPort*) { return 0; }
SerialPort* openPort(int portNumber, int, char, int, int) {
  std::memset(&port, 0, sizeof port);
  port.portNumber = portNumber;
  port.operations.readChar = readChar;
  port.operations.writeChar = writeChar;
  port.operations.close = closePort;
  return &port;
}
// A quiet moment passes each time the link finds nothing waiting.
int isRxEmpty(SerialPort*) {
  if (answerLeft > 0 && *answer == kQuiet) {
    ++answer;
    --answerLeft;
    return 1;
  }
  return answerLeft == 0 ? 1 : 0;
}
int isTxEmpty(SerialPort*) { return 1; }
int setPortDevice(int, const char*) { return 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static platform::HeadlessMessageBoxes boxes;
  static platform::HeadlessProcess process;
  testing_support::ManualClock clock;  // the link's 20 seconds take no time
  orvex::Editor editor(boxes, process, clock);
  std::strcpy(editor.edit.settings.displayName, "OV2416");
  std::strcpy(editor.edit.profile.signature, "2416");
  editor.edit.profile.protocol = 1;
  editor.edit.settings.comPort = 1;
  orvex::SerialLibrary library;
  library.openPort = openPort;
  library.isRxEmpty = isRxEmpty;
  library.isTxEmpty = isTxEmpty;
  library.setPortDevice = setPortDevice;
  answer = data;
  answerLeft = size;
  orvex::startSignProtocol(editor.sign, library);
  boxes.clearLog();
  return 0;
}
