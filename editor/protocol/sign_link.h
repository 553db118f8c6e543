#pragma once
// The editor's only path to the wire. For each transmission or query it
// opens the port, writes five NUL bytes and then the bytes one by one, waits
// for each to leave, and closes the port again; no port is held in between.
// A port whose far end paces the line itself (a serial device server) gets
// each run of bytes between two pauses as one write, waited for once.
//
//   signature query   00 00 00 00 00  01 5A 30 30 02 46 22 04
//   its answer (1840) 01 "000" 02 "E" 22 "00" "1840" 03 checksum 04
//                     the signature is the 4 bytes 4 to 7 after the first "E"
//
// Every wait is timed on the editor's clock and sleeps, so a test with a
// manual clock runs a 20-second query at once. A transmission never hangs: a
// device that fails, or a byte that has not left the transmit queue long
// after its line time, closes the port and is reported once.
#include <cstdint>
#include <functional>

#include "editor/protocol/transmitter.h"
#include "platform/clock.h"
#include "platform/window.h"
#include "serialport/serialport.h"

namespace orvex {

class Boxes;
struct EditorSettings;
struct SerialLibrary;

// Line settings of every open: 9600 baud, even parity, 7 data bits, 2 stop bits.
constexpr int kLineBaud = 9600;
constexpr char kLineParity = 'E';
constexpr int kLineDataBits = 7;
constexpr int kLineStopBits = 2;

// At most this many answer bytes are kept, plus the terminating 0.
constexpr int kAnswerCapacity = 99;
constexpr int kSignatureLength = 4;

// The copy of the last packet sent, in the working folder.
extern const char* const kPacketCopyPath;

// Watches a transmission or a query while it blocks: signtool shows it on a
// terminal and lets the user stop it with Ctrl-C.
class LinkProgress {
 public:
  virtual ~LinkProgress() = default;
  // `done` of the packet's `total` bytes have left.
  virtual void sending(int done, int total) = 0;
  // The query has waited `milliseconds` for the sign's answer so far.
  virtual void awaitingAnswer(int milliseconds) = 0;
  // True once the user asked to stop: the link closes the port at once.
  virtual bool stopRequested() = 0;
};

class SignLink final : public Transmitter {
 public:
  // Reports go through `boxes`; every wait is timed and slept on `clock`.
  SignLink(Boxes& boxes, platform::Clock& clock) : boxes_(boxes), clock_(clock) {}
  SignLink(const SignLink&) = delete;
  SignLink& operator=(const SignLink&) = delete;

  // Binds the serial layer and hands it the device of each COM port as the
  // settings name it. Called once at start-up, before any open; the settings
  // outlive the link.
  void connect(const SerialLibrary& library, const EditorSettings& settings);

  // The windows whose pointer shows the wait cursor while the link blocks;
  // none until the windows exist.
  platform::Windows* windows = nullptr;

  // Tells the user that the port of `selection` could not be opened or
  // failed: `systemError` is the errno of the failed call (0 when there was
  // none) and `reason` says which device and why. Unset, the link shows box 4
  // (one box) with the port name and the reason; setup has boxes of its own.
  std::function<void(int selection, int systemError, const char* reason)> portProblemReport;
  // The start-up check met a fault of the port and said so in its box: the
  // start-up's own packet would only say it again.
  bool portFailedAtStart = false;

  // Opens the port of `selection` (1-4 COM1-COM4, 0 none, any other value
  // COM1 named "COM ?"). 0 on success, 1 after the box that says why.
  int openLink(int selection);
  // Writes one byte and waits until it has left. False when the device
  // failed or the byte did not leave: that was reported and the port closed.
  bool sendByte(std::uint8_t byte);
  // Writes n bytes: one by one as sendByte does, or, where the port takes
  // bursts, with one block write and one wait until they have left. False
  // as for sendByte.
  bool sendBytes(const std::uint8_t* bytes, int n);
  // Five NUL bytes, when a port is open; false as for sendByte.
  bool sendSync();
  // Closes the port if one is open.
  void closeLink();

  // Sends the packet to the port of selectedPort: the five NUL bytes, then
  // the packet with a 100 ms pause after every 100th byte, each byte also
  // written to "out.txt". Failures are reported by message boxes; true only
  // when the last byte has left.
  bool transmit(const std::uint8_t* packet, int length) override;

  // Sends the signature query to the port of `selection` and collects the
  // answer as it arrives, until its ETX is in (with whatever has arrived
  // behind it). An answer without an ETX is taken as it stands at the next
  // of the marks 2, 4, ... 20 seconds; at 20 seconds the query gives up.
  // `buffer` holds max + 2 bytes: at most max + 1 answer bytes and a
  // terminating 0. Returns the number of answer bytes.
  int querySign(int selection, std::uint8_t* buffer, int max);

  // The port selection that the last successful open used; 0 at start and
  // after every failed open.
  std::int32_t selectedPort = 0;
  // The open port while a transmission or query runs; none otherwise.
  SerialPort* port = nullptr;

  // Told how transmissions and queries go, when set.
  LinkProgress* progress = nullptr;
  // The last transmission or query was stopped through progress; the
  // transmission had sent bytesSent bytes of the packet by then.
  bool stopped = false;
  int bytesSent = 0;

  // Transmissions handed to the link that reached their last byte, and those
  // that did not (no port, a failed open, a failing device, a stop).
  int completedTransmissions = 0;
  int failedTransmissions = 0;

 private:
  // Closes the port at once and reports the fault of the device: box 4 with
  // the port name, then the device path and the reason.
  bool deviceFailed(const char* what);
  // Waits, sleeping, until the transmit queue is empty, at most a second;
  // false as for sendByte.
  bool awaitDrained();
  // How many packet bytes go in the next write after `sent` of `total`:
  // one, or where the port takes bursts those up to the next pause.
  int burstLength(int sent, int total) const;

  // The answer to the signature query as far as it has arrived.
  struct AnswerSoFar {
    std::uint8_t* buffer;
    int max;  // the buffer holds max + 1 answer bytes
    int length = 0;
    bool sawEnd = false;    // its ETX has arrived
    bool complete = false;  // nothing more is taken
  };
  // Reads the answer bytes that are waiting, without waiting for more.
  // False when the receive queue cannot be read.
  bool collectAnswer(AnswerSoFar& answer);
  void reportPortProblem(int selection, int systemError, const char* reason);
  void wait(int milliseconds);

  Boxes& boxes_;
  platform::Clock& clock_;
  const SerialLibrary* library_ = nullptr;
  const EditorSettings* settings_ = nullptr;  // the devices of the COM ports
};

// How long the line takes for the bytes of a packet after the first `sent`
// of `total`, as the link paces them: 11 bits a byte (start, 7 data,
// parity, 2 stop) at 9600 baud, and the 100 ms pause after every 100th.
std::int64_t pacedMilliseconds(int sent, int total);

// The name of a port selection in messages: "COM 1" to "COM 4", else "COM ?".
const char* portName(int selection);

// Finds the first "E" among the `length` bytes of `answer` and copies the
// characters 4 to 7 after it into `out`, zero-terminated; characters beyond
// the answer's end are missing, so a short answer gives a short signature.
// 1 when there was an "E", else 0 (out is then untouched).
int extractSignature(const std::uint8_t* answer, int length, char (&out)[kSignatureLength + 1]);

}  // namespace orvex
