#include "editor/protocol/sign_link.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "editor/protocol/packet_copy.h"
#include "editor/protocol/serial_library.h"
#include "editor/protocol/sign_protocol.h"
#include "editor/config/boxes.h"
#include "editor/config/settings.h"

namespace orvex {

const char* const kPacketCopyPath = "out.txt";

namespace {

constexpr int kSyncLength = 5;
constexpr std::uint8_t kSignatureQuery[] = {
    kSoh, kSignAddress[0], kSignAddress[1], kSignAddress[2], kStx, 'F', '"', kEot};

// Pacing: the sign takes a breath after every 100 bytes. A local line is
// paced byte by byte, each waited for until it has left; a port whose far
// end paces the line itself (a device server) gets the bytes up to the next
// breath as one burst, waited for once.
constexpr int kBytesPerPause = 100;
constexpr int kPauseMilliseconds = 100;

const char* const kWriteRefused = "write: the device takes no more data";

// The answer is complete when its ETX has arrived (the checksum and EOT
// behind it carry nothing the editor reads). An answer without one is
// taken as it stands at the next of the marks 2, 4, ... 20 seconds, and at
// 20 seconds the query gives up. Between looks the link sleeps.
constexpr int kAnswerAttempts = 10;
constexpr int kAnswerWaitMilliseconds = 2000;
constexpr int kAnswerPollMilliseconds = 10;

// A byte needs about 1.15 ms on the line at 9600 baud (start, 7 data,
// parity, 2 stop bits). One still queued a whole second after it was written
// will not leave: the device has gone or the peer holds the line.
constexpr int kDrainLimitMilliseconds = 1000;
constexpr int kDrainPollMilliseconds = 1;

// The wait cursor for as long as a transmission or query blocks the program,
// the arrow again on every way out. Before the windows exist there is no
// pointer to change.
class WaitCursor {
 public:
  explicit WaitCursor(platform::Windows* windows) : windows_(windows) {
    if (windows_ != nullptr) windows_->setCursor(platform::Cursor::Busy);
  }
  ~WaitCursor() {
    if (windows_ != nullptr) windows_->setCursor(platform::Cursor::Arrow);
  }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

 private:
  platform::Windows* windows_;
};

// Selections 1 to 4 open COM1 to COM4; any other value opens COM1.
int portNumberOf(int selection) { return selection >= 1 && selection <= 4 ? selection - 1 : 0; }

}  // namespace

std::int64_t pacedMilliseconds(int sent, int total) {
  if (sent >= total) return 0;
  constexpr std::int64_t kBitsPerByte = 11;
  const std::int64_t bytes = total - sent;
  const std::int64_t pauses = total / kBytesPerPause - sent / kBytesPerPause;
  return (bytes * kBitsPerByte * 1000 + kLineBaud - 1) / kLineBaud + pauses * kPauseMilliseconds;
}

const char* portName(int selection) {
  static const char* const kNames[] = {"COM 1", "COM 2", "COM 3", "COM 4"};
  return selection >= 1 && selection <= 4 ? kNames[selection - 1] : "COM ?";
}

void SignLink::connect(const SerialLibrary& library, const EditorSettings& settings) {
  library_ = &library;
  settings_ = &settings;
  for (int i = 0; i < kComPortCount; ++i) library.setPortDevice(i, settings.portDevices[i]);
}

int SignLink::openLink(int selection) {
  if (selection == 0) {
    boxes_.showInfo(kNoPortInfo, " ", false);
    selectedPort = 0;
    return 1;
  }
  SerialPort* record = library_->openPort(portNumberOf(selection), kLineBaud, kLineParity,
                                          kLineDataBits, kLineStopBits);
  if (record != nullptr && record->status >= 0) {
    port = record;
    selectedPort = selection;
    return 0;
  }
  // The failed record is not closed here: the layer keeps it in its list of
  // open ports and closes it at program exit.
  port = nullptr;
  selectedPort = 0;
  reportPortProblem(selection, record != nullptr ? record->systemError : 0,
                    record != nullptr ? record->systemErrorText : "");
  return 1;
}

bool SignLink::sendByte(std::uint8_t byte) {
  if (port == nullptr) return false;
  if (port->operations.writeChar(port, byte) < 0) return deviceFailed(kWriteRefused);
  return awaitDrained();
}

bool SignLink::sendBytes(const std::uint8_t* bytes, int n) {
  if (port == nullptr) return false;
  if (port->takesBursts == 0) {
    for (int i = 0; i < n; ++i)
      if (!sendByte(bytes[i])) return false;
    return true;
  }
  if (port->operations.writeBuffer(port, bytes, n) < 0 || port->lastCount < n)
    return deviceFailed(kWriteRefused);
  return awaitDrained();
}

bool SignLink::awaitDrained() {
  const std::int64_t deadline = clock_.steadyMilliseconds() + kDrainLimitMilliseconds;
  for (;;) {
    const int empty = library_->isTxEmpty(port);
    if (empty > 0) return true;
    if (empty < 0) return deviceFailed("the transmit queue cannot be read");
    if (clock_.steadyMilliseconds() >= deadline)
      return deviceFailed("the transmit queue has not drained (the line is held or gone)");
    clock_.sleepMilliseconds(kDrainPollMilliseconds);
  }
}

bool SignLink::sendSync() {
  constexpr std::uint8_t kSync[kSyncLength] = {};
  return sendBytes(kSync, kSyncLength);
}

int SignLink::burstLength(int sent, int total) const {
  if (port == nullptr || port->takesBursts == 0) return 1;
  return std::min(kBytesPerPause - sent % kBytesPerPause, total - sent);
}

void SignLink::closeLink() {
  if (port == nullptr) return;
  port->operations.close(port);
  port = nullptr;
}

bool SignLink::transmit(const std::uint8_t* packet, int length) {
  const WaitCursor busy(windows);
  if (openLink(selectedPort) != 0 || !sendSync()) {
    ++failedTransmissions;
    return false;
  }
  // The copy is a convenience: without it the transmission goes on.
  std::FILE* copy = openPacketCopy(kPacketCopyPath);
  bool complete = true;
  bytesSent = 0;
  while (bytesSent < length && complete) {
    const int n = burstLength(bytesSent, length);
    if (copy != nullptr) std::fwrite(packet + bytesSent, 1, static_cast<std::size_t>(n), copy);
    complete = sendBytes(packet + bytesSent, n);
    if (complete) bytesSent += n;
    if (complete && progress != nullptr) {
      progress->sending(bytesSent, length);
      stopped = progress->stopRequested();
      complete = !stopped;
    }
    if (complete && bytesSent % kBytesPerPause == 0) wait(kPauseMilliseconds);
  }
  closeLink();
  if (copy != nullptr) std::fclose(copy);
  ++(complete ? completedTransmissions : failedTransmissions);
  return complete;
}

int SignLink::querySign(int selection, std::uint8_t* buffer, int max) {
  const WaitCursor busy(windows);
  if (openLink(selection) != 0 || !sendSync() ||
      !sendBytes(kSignatureQuery, static_cast<int>(sizeof kSignatureQuery)))
    return 0;

  const std::int64_t start = clock_.steadyMilliseconds();
  AnswerSoFar answer{buffer, max};
  for (int attempt = 1; attempt <= kAnswerAttempts && !answer.complete; ++attempt) {
    if (progress != nullptr) {
      progress->awaitingAnswer((attempt - 1) * kAnswerWaitMilliseconds);
      if ((stopped = progress->stopRequested())) {
        closeLink();
        return 0;
      }
    }
    const std::int64_t mark = start + std::int64_t{attempt} * kAnswerWaitMilliseconds;
    for (;;) {
      if (!collectAnswer(answer)) {
        deviceFailed("the receive queue cannot be read");
        return 0;
      }
      const std::int64_t left = mark - clock_.steadyMilliseconds();
      if (answer.complete || left <= 0) break;
      clock_.sleepMilliseconds(
          static_cast<int>(std::min<std::int64_t>(left, kAnswerPollMilliseconds)));
    }
    // An answer without its ETX ends at the mark it has reached.
    if (answer.length > 0) break;
  }
  buffer[answer.length] = 0;
  closeLink();
  return answer.length;
}

bool SignLink::collectAnswer(AnswerSoFar& answer) {
  while (!answer.complete) {
    const int empty = library_->isRxEmpty(port);
    if (empty < 0) return false;
    if (empty != 0) return true;
    const int c = port->operations.readChar(port);
    if (c < 0) return true;
    answer.buffer[answer.length++] = static_cast<std::uint8_t>(c);
    // The bytes behind the ETX that have arrived with it are kept too; none is
    // waited for. A full buffer ends the answer as well.
    if (c == kEtx) answer.sawEnd = true;
    answer.complete =
        answer.length > answer.max || (answer.sawEnd && library_->isRxEmpty(port) != 0);
  }
  return true;
}

bool SignLink::deviceFailed(const char* what) {
  char reason[SERIALPORT_ERROR_TEXT_SIZE];
  if (port->systemErrorText[0] != '\0') {
    std::snprintf(reason, sizeof reason, "%s", port->systemErrorText);
  } else {
    std::snprintf(reason, sizeof reason, "%s: %s", settings_->portDevices[portNumberOf(selectedPort)], what);
  }
  const int systemError = port->systemError;
  closeLink();
  reportPortProblem(selectedPort, systemError, reason);
  return false;
}

void SignLink::reportPortProblem(int selection, int systemError, const char* reason) {
  if (portProblemReport) {
    portProblemReport(selection, systemError, reason);
    return;
  }
  // One box for the one fault: box 4 with the port's name and then which
  // device and why, e.g. "/dev/ttyUSB0: open: Permission denied (the device
  // belongs to group dialout; ...)": the name alone does not say.
  char detail[512];
  std::snprintf(detail, sizeof detail, reason[0] != '\0' ? "%s\n%s" : "%s", portName(selection),
                reason);
  boxes_.showCommError(kPortError, detail);
}

void SignLink::wait(int milliseconds) {
  const std::int64_t end = clock_.steadyMilliseconds() + milliseconds;
  for (std::int64_t left = milliseconds; left > 0; left = end - clock_.steadyMilliseconds())
    clock_.sleepMilliseconds(static_cast<int>(left));
}

int extractSignature(const std::uint8_t* answer, int length, char (&out)[kSignatureLength + 1]) {
  const void* found =
      length > 0 ? std::memchr(answer, 'E', static_cast<std::size_t>(length)) : nullptr;
  if (found == nullptr) return 0;
  const int at = static_cast<int>(static_cast<const std::uint8_t*>(found) - answer);
  constexpr int kSignatureOffset = 4;
  int k = 0;
  for (; k < kSignatureLength && at + kSignatureOffset + k < length; ++k)
    out[k] = static_cast<char>(answer[at + kSignatureOffset + k]);
  out[k] = '\0';
  return 1;
}

}  // namespace orvex
