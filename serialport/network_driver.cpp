#include "serialport/network_driver.h"

#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

#include "serialport/network_address.h"
#include "serialport/network_connect.h"
#include "serialport/port_list.h"
#include "serialport/system_errors.h"
#include "serialport/telnet_reader.h"

namespace serialport {
namespace {

// Longest wait at close for the server to take what is still queued and
// then to end the connection from its side.
constexpr int kCloseMilliseconds = 1000;
// How long the last bytes are in the server's hands before our end of the
// connection follows them. ser2net can lose bytes that reach it just before
// the end (seen with its serial side on a pseudo-terminal: a send's last
// burst went missing a few times in a hundred under load, never with 5 ms
// between them).
constexpr int kLastBytesGraceMilliseconds = 10;

struct NetworkPort {
  explicit NetworkPort(bool telnet) : reader(telnet) {}
  int fd = -1;
  NetworkAddress address;
  char url[SERIALPORT_DEVICE_PATH_SIZE] = {};
  TelnetReader reader;
  Bytes outgoing;  // bytes for the wire that the socket has not taken yet
  // At most this many bytes wait in the socket unsent: what it said at the
  // last count plus what it took since. That only shrinks on its own, so a
  // write that fits below it needs no count.
  int unsentAtMost = 0;
  Bytes received;  // data bytes that have arrived and are not read yet
  bool closedByServer = false;
  int connectionError = 0;  // the errno that ended the connection, 0 for an orderly end
  bool unanswered = false;  // the server left a request unanswered, or ended the connection
  std::int64_t lastWriteAt = 0;  // when the last bytes were written, on the monotonic clock
  // The line as last asked for.
  int baud = 0;
  char parity = 'N';
  int dataBits = 8, stopBits = 1;
};

NetworkPort& networkPort(SerialPort* port) { return *static_cast<NetworkPort*>(port->driverData); }

bool isTelnet(const NetworkPort& driver) { return driver.address.protocol == NetworkProtocol::rfc2217; }

std::int64_t nowMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return std::int64_t{now.tv_sec} * 1000 + now.tv_nsec / 1000000;
}

void connectionEnded(NetworkPort& driver, int error) {
  driver.closedByServer = true;
  driver.connectionError = error;
}

// The reason of an ended connection in the record: -1 stored and returned
// (or `code` when given).
int reportConnectionEnd(SerialPort* port, int code = SERIALPORT_ERROR_SYSTEM) {
  NetworkPort& driver = networkPort(port);
  // A reset is how a server ends a connection that still had bytes for it.
  const int error = driver.connectionError;
  if (error != 0 && error != ECONNRESET && error != EPIPE)
    return reportSystemError(port, code, error, driver.url, "connection");
  return reportFailure(port, code, driver.url,
                       "the device server closed the connection (another client may have the "
                       "port, the server cannot open its serial device, or it was stopped)");
}

// Hands the socket what it takes now, without waiting.
void sendOutgoing(NetworkPort& driver) {
  while (!driver.outgoing.empty() && !driver.closedByServer) {
    const ssize_t sent = send(driver.fd, driver.outgoing.data(), driver.outgoing.size(),
                              MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent > 0) {
      driver.outgoing.erase(driver.outgoing.begin(), driver.outgoing.begin() + sent);
      driver.unsentAtMost += static_cast<int>(sent);
    } else if (sent < 0 && errno == EINTR) {
      continue;
    } else {
      if (sent < 0 && errno != EAGAIN) connectionEnded(driver, errno);
      return;
    }
  }
}

// Acknowledges what has arrived at once. A server that holds its next
// segment until the last one is acknowledged (Nagle's rule: ser2net keeps
// it) would otherwise wait for our delayed acknowledgement, 40 ms, before
// each further part of an answer. The kernel drops quick mode again on its
// own, so it is asked for after every receive.
void acknowledgeNow(const NetworkPort& driver) {
  const int on = 1;
  setsockopt(driver.fd, IPPROTO_TCP, TCP_QUICKACK, &on, sizeof on);
}

// Reads what has arrived, as far as the receive queue has room; the rest
// waits in the socket. Telnet answers the reader owes go out at once.
void receiveWaiting(NetworkPort& driver) {
  std::uint8_t bytes[SERIALPORT_QUEUE_SIZE];
  while (!driver.closedByServer && driver.received.size() < SERIALPORT_QUEUE_SIZE) {
    const std::size_t room = SERIALPORT_QUEUE_SIZE - driver.received.size();
    const ssize_t got = recv(driver.fd, bytes, room, MSG_DONTWAIT);
    if (got > 0) {
      acknowledgeNow(driver);
      driver.reader.take(bytes, static_cast<std::size_t>(got), driver.received, driver.outgoing);
    } else if (got < 0 && errno == EINTR) {
      continue;
    } else {
      if (got == 0) connectionEnded(driver, 0);
      if (got < 0 && errno != EAGAIN) connectionEnded(driver, errno);
      break;
    }
  }
}

// Every operation first moves what it can both ways, without waiting.
void exchange(NetworkPort& driver) {
  sendOutgoing(driver);
  receiveWaiting(driver);
  sendOutgoing(driver);
}

// Bytes written that have not left for the server: those the socket has not
// taken, and those in the socket not sent yet (a server that stops reading
// closes its window and they stay).
int queuedBytes(NetworkPort& driver) {
  if (ioctl(driver.fd, SIOCOUTQNSD, &driver.unsentAtMost) != 0) driver.unsentAtMost = 0;
  return static_cast<int>(driver.outgoing.size()) + driver.unsentAtMost;
}

// Room in the transmit queue for `wanted` bytes, counted again only when
// the last count does not already leave that much.
int transmitRoom(NetworkPort& driver, int wanted) {
  int queued = static_cast<int>(driver.outgoing.size()) + driver.unsentAtMost;
  if (SERIALPORT_QUEUE_SIZE - queued < wanted) queued = queuedBytes(driver);
  return std::max(0, SERIALPORT_QUEUE_SIZE - queued);
}

// Sleeps in poll until the socket has news or the deadline passes; true
// while there is time left.
bool waitForSocket(const NetworkPort& driver, std::int64_t deadline) {
  const std::int64_t left = deadline - nowMilliseconds();
  if (left <= 0) return false;
  pollfd watched{driver.fd, static_cast<short>(POLLIN | (driver.outgoing.empty() ? 0 : POLLOUT)), 0};
  poll(&watched, 1, static_cast<int>(left));
  return true;
}

// Waits, at most kNetworkStepMilliseconds, until done() holds. False at the
// deadline or when the server ends the connection.
template <typename Done>
bool awaitServer(NetworkPort& driver, Done done) {
  const std::int64_t deadline = nowMilliseconds() + kNetworkStepMilliseconds;
  for (;;) {
    exchange(driver);
    if (done()) return true;
    if (driver.closedByServer || !waitForSocket(driver, deadline)) return false;
  }
}

int noAnswer(SerialPort* port, const char* what) {
  NetworkPort& driver = networkPort(port);
  driver.unanswered = true;
  if (driver.closedByServer) return reportConnectionEnd(port);
  char reason[160];
  std::snprintf(reason, sizeof reason, "no answer from the device server within %d s (%s)",
                kNetworkStepMilliseconds / 1000, what);
  return reportFailure(port, SERIALPORT_ERROR_SYSTEM, driver.url, reason);
}

std::uint8_t parityCode(char parity) {
  switch (std::toupper(static_cast<unsigned char>(parity))) {
    case 'N': return telnet::kParityNone;
    case 'O': return telnet::kParityOdd;
    case 'E': return telnet::kParityEven;
    case 'M': return telnet::kParityMark;
    case 'S': return telnet::kParitySpace;
    default: return 0;
  }
}

const char* parityName(std::uint8_t code) {
  switch (code) {
    case telnet::kParityNone: return "none";
    case telnet::kParityOdd: return "odd";
    case telnet::kParityEven: return "even";
    case telnet::kParityMark: return "mark";
    case telnet::kParitySpace: return "space";
    default: return "unknown";
  }
}

bool legalBaud(int baud) { return (baud > 0 && baud <= 57600) || baud == 128000 || baud == 256000; }

// RFC 2217: the line's four settings and no flow control, each answered by
// the server with what it now has. The baud rate and the stop bits must be
// as asked. A server whose serial side is a pseudo-terminal answers 8 data
// bits and no parity whatever is asked, as a local pseudo-terminal does;
// the bytes pass unchanged there, so that is taken as the line asked for.
int negotiateLine(SerialPort* port) {
  NetworkPort& driver = networkPort(port);
  const std::uint32_t baud = static_cast<std::uint32_t>(driver.baud);
  const std::uint8_t baudBytes[4] = {static_cast<std::uint8_t>(baud >> 24),
                                     static_cast<std::uint8_t>(baud >> 16),
                                     static_cast<std::uint8_t>(baud >> 8),
                                     static_cast<std::uint8_t>(baud)};
  const std::uint8_t dataSize = static_cast<std::uint8_t>(driver.dataBits);
  const std::uint8_t parity = parityCode(driver.parity);
  const std::uint8_t stopSize = driver.stopBits == 2 ? telnet::kStopTwo : telnet::kStopOne;
  const std::uint8_t control = telnet::kControlNoFlowControl;
  driver.reader.forgetAnswers();
  appendComPortCommand(driver.outgoing, telnet::kSetBaudRate, baudBytes, 4);
  appendComPortCommand(driver.outgoing, telnet::kSetDataSize, &dataSize, 1);
  appendComPortCommand(driver.outgoing, telnet::kSetParity, &parity, 1);
  appendComPortCommand(driver.outgoing, telnet::kSetStopSize, &stopSize, 1);
  appendComPortCommand(driver.outgoing, telnet::kSetControl, &control, 1);
  const LineAnswers& answers = driver.reader.answers();
  if (!awaitServer(driver, [&] {
        return answers.baudRate && answers.dataSize && answers.parity && answers.stopSize &&
               answers.control;
      }))
    return noAnswer(port, "the line settings");
  char reason[160];
  if (answers.baudRateValue != baud) {
    std::snprintf(reason, sizeof reason, "the device server did not take the baud rate (it has %u)",
                  answers.baudRateValue);
    return reportFailure(port, SERIALPORT_ERROR_BAUD, driver.url, reason);
  }
  if (answers.stopSizeValue != stopSize) {
    return reportFailure(port, SERIALPORT_ERROR_STOP_BITS, driver.url,
                         "the device server did not take the stop bits");
  }
  return port->status;
}

int setLine(SerialPort* port, int baud, char parity, int dataBits, int stopBits) {
  NetworkPort& driver = networkPort(port);
  if (!legalBaud(baud)) return storeStatus(port, SERIALPORT_ERROR_BAUD);
  if (parityCode(parity) == 0) return storeStatus(port, SERIALPORT_ERROR_PARITY);
  if (dataBits < 5 || dataBits > 8)
    return reportFailure(port, SERIALPORT_ERROR_SYSTEM, driver.url, "data bits must be 5 to 8");
  if (stopBits != 1 && stopBits != 2) return storeStatus(port, SERIALPORT_ERROR_STOP_BITS);
  driver.baud = baud;
  driver.parity = parity;
  driver.dataBits = dataBits;
  driver.stopBits = stopBits;
  // A raw socket has nothing to set: the server's serial side is set up there.
  return isTelnet(driver) ? negotiateLine(port) : port->status;
}

int readBuffer(SerialPort* port, void* bytes, int n) {
  NetworkPort& driver = networkPort(port);
  port->lastCount = 0;
  exchange(driver);
  const int count = std::min(n, static_cast<int>(driver.received.size()));
  if (count <= 0) return SERIALPORT_ERROR_READ;
  std::memcpy(bytes, driver.received.data(), static_cast<std::size_t>(count));
  driver.received.erase(driver.received.begin(), driver.received.begin() + count);
  port->lastCount = count;
  return 0;
}

int readChar(SerialPort* port) {
  unsigned char byte = 0;
  const int result = readBuffer(port, &byte, 1);
  return result < 0 ? result : byte;
}

// A write first looks whether the server has ended the connection, so that
// bytes are never taken for a server that is gone: its end would otherwise
// show only at the send after them, and a sender that writes a whole burst
// and then pauses would take the last burst of a send as delivered. What
// the server said meanwhile waits in the receive queue for the next read.
int writeBuffer(SerialPort* port, const void* bytes, int n) {
  NetworkPort& driver = networkPort(port);
  port->lastCount = 0;
  exchange(driver);
  if (driver.closedByServer) return reportConnectionEnd(port, SERIALPORT_ERROR_WRITE);
  const int accepted = std::min(n, transmitRoom(driver, n));
  if (accepted > 0) {
    const auto* data = static_cast<const std::uint8_t*>(bytes);
    if (isTelnet(driver)) {
      appendEscaped(driver.outgoing, data, static_cast<std::size_t>(accepted));
    } else {
      driver.outgoing.insert(driver.outgoing.end(), data, data + accepted);
    }
    port->lastCount = accepted;
    sendOutgoing(driver);
    driver.lastWriteAt = nowMilliseconds();
  }
  if (port->lastCount < n) return storeStatus(port, SERIALPORT_ERROR_WRITE);
  return 0;
}

int writeChar(SerialPort* port, int c) {
  const unsigned char byte = static_cast<unsigned char>(c);
  return writeBuffer(port, &byte, 1);
}

int txCount(SerialPort* port) {
  NetworkPort& driver = networkPort(port);
  sendOutgoing(driver);
  if (driver.closedByServer) return reportConnectionEnd(port);
  return queuedBytes(driver);
}

// What arrived before the server ended the connection can still be read;
// after that the end is the answer.
int rxCount(SerialPort* port) {
  NetworkPort& driver = networkPort(port);
  exchange(driver);
  if (driver.received.empty() && driver.closedByServer) return reportConnectionEnd(port);
  return static_cast<int>(driver.received.size());
}

int txSpace(SerialPort* port) {
  const int queued = txCount(port);
  return queued < 0 ? queued : std::max(0, SERIALPORT_QUEUE_SIZE - queued);
}

int rxSpace(SerialPort* port) {
  const int received = rxCount(port);
  return received < 0 ? received : std::max(0, SERIALPORT_QUEUE_SIZE - received);
}

int clearTxBuffer(SerialPort* port) {
  networkPort(port).outgoing.clear();
  return 0;
}

int dumpPort(SerialPort* port, SerialPortPrintLine printLine) {
  NetworkPort& driver = networkPort(port);
  exchange(driver);
  char line[SERIALPORT_DEVICE_PATH_SIZE + 160];
  std::snprintf(line, sizeof line, "Network port %s (%s)", driver.url,
                isTelnet(driver) ? "RFC 2217" : "raw TCP");
  printLine(line);
  std::snprintf(line, sizeof line, "Line: %d baud, parity %c, %d data bits, %d stop bits%s",
                driver.baud, driver.parity, driver.dataBits, driver.stopBits,
                isTelnet(driver) ? "" : " (set on the server)");
  printLine(line);
  if (isTelnet(driver)) {
    const LineAnswers& answers = driver.reader.answers();
    std::snprintf(line, sizeof line,
                  "Server has: %u baud, parity %s, %d data bits, stop size %d",
                  answers.baudRateValue, parityName(answers.parityValue), answers.dataSizeValue,
                  answers.stopSizeValue);
    printLine(line);
  }
  std::snprintf(line, sizeof line, "Queues: %d to send, %zu received; connection %s",
                queuedBytes(driver), driver.received.size(),
                driver.closedByServer ? "closed by the server" : "open");
  printLine(line);
  printLine("");
  return 0;
}

// Reads and drops what the server sends, until `until` or until it ends
// the connection.
void discardArrivalsUntil(NetworkPort& driver, std::int64_t until) {
  while (!driver.closedByServer && waitForSocket(driver, until)) {
    driver.received.clear();
    receiveWaiting(driver);
  }
}

// Lets the server take what is still queued and gives it a moment with the
// last bytes, ends our side of the connection and waits a moment for the
// server to end its side. The server reads our end only behind every byte
// before it, so its end says that it has passed everything to its serial
// side, and that it is free for the next connection when this one is gone.
// What its serial line still has to send is the server's to finish: ser2net,
// for one, waits at close while its device's queue keeps draining. Closing
// with unread bytes in the socket would instead reset the connection and
// could drop data on the server.
void shutDown(NetworkPort& driver) {
  const std::int64_t deadline = nowMilliseconds() + kCloseMilliseconds;
  std::int64_t lastBytesSent = driver.lastWriteAt;
  while (!driver.closedByServer && queuedBytes(driver) > 0 && waitForSocket(driver, deadline)) {
    sendOutgoing(driver);
    driver.received.clear();
    receiveWaiting(driver);
    lastBytesSent = nowMilliseconds();
  }
  discardArrivalsUntil(driver, std::min(lastBytesSent + kLastBytesGraceMilliseconds, deadline));
  shutdown(driver.fd, SHUT_WR);
  discardArrivalsUntil(driver, deadline);
  close(driver.fd);
  driver.fd = -1;
}

int closePort(SerialPort* port) {
  auto* driver = static_cast<NetworkPort*>(port->driverData);
  if (driver->fd >= 0) shutDown(*driver);
  delete driver;
  freePortRecord(port);
  return 0;
}

void installNetworkOperations(SerialPortOperations& operations) {
  operations.readChar = readChar;
  operations.writeChar = writeChar;
  operations.close = closePort;
  operations.setLine = setLine;
  operations.txSpace = txSpace;
  operations.txCount = txCount;
  operations.rxSpace = rxSpace;
  operations.rxCount = rxCount;
  operations.clearTxBuffer = clearTxBuffer;
  operations.writeBuffer = writeBuffer;
  operations.readBuffer = readBuffer;
  operations.dump = dumpPort;
}

// What each fault of reaching the server means, with the host, the port
// number or the time limit filled in.
struct FaultReason {
  ConnectFault fault;
  int code;
  const char* format;
};
constexpr FaultReason kFaultReasons[] = {
    {ConnectFault::unknownHost, SERIALPORT_ERROR_NO_PORT,
     "unknown host %s (the name cannot be looked up; check it in Editor.ini's [Ports] or in setup)"},
    {ConnectFault::lookupTimeout, SERIALPORT_ERROR_SYSTEM,
     "no answer from the name server for %s within %d s (write the server's address instead of "
     "its name, or check the network)"},
    {ConnectFault::refused, SERIALPORT_ERROR_NO_PORT,
     "connection refused (nothing listens on port %d there; is the device server running, and "
     "is the port number right?)"},
    {ConnectFault::timeout, SERIALPORT_ERROR_SYSTEM,
     "no answer from the host within %d s (it is off or out of reach, or a firewall drops the "
     "connection)"},
};

int connectFailed(SerialPort* port, const ConnectResult& result) {
  NetworkPort& driver = networkPort(port);
  const int seconds = kNetworkStepMilliseconds / 1000;
  for (const FaultReason& entry : kFaultReasons) {
    if (entry.fault != result.fault) continue;
    char reason[512];
    switch (entry.fault) {
      case ConnectFault::unknownHost:
        std::snprintf(reason, sizeof reason, entry.format, driver.address.host);
        break;
      case ConnectFault::lookupTimeout:
        std::snprintf(reason, sizeof reason, entry.format, driver.address.host, seconds);
        break;
      case ConnectFault::refused:
        std::snprintf(reason, sizeof reason, entry.format, driver.address.port);
        break;
      default:
        std::snprintf(reason, sizeof reason, entry.format, seconds);
        break;
    }
    return reportFailure(port, entry.code, driver.url, reason);
  }
  return reportSystemError(port, codeForSystemError(result.error), result.error, driver.url, "connect");
}

// Connects and, for RFC 2217, waits until the server takes COM-PORT-OPTION.
// 0, or the stored error with the connection closed again.
int connectPort(SerialPort* port, NetworkPort& driver) {
  const char* problem = nullptr;
  if (!parseNetworkAddress(driver.url, driver.address, problem))
    return reportFailure(port, SERIALPORT_ERROR_NO_PORT, driver.url, problem);
  driver.reader = TelnetReader(isTelnet(driver));
  const ConnectResult connection = connectToServer(driver.address, kNetworkStepMilliseconds);
  if (connection.fd < 0) return connectFailed(port, connection);
  driver.fd = connection.fd;
  if (!isTelnet(driver)) return 0;
  driver.reader.start(driver.outgoing);
  const bool answered =
      awaitServer(driver, [&] { return driver.reader.comPort() != OptionState::asked; });
  int result = 0;
  if (!answered) {
    result = noAnswer(port, "to the COM port option of RFC 2217");
  } else if (driver.reader.comPort() != OptionState::on) {
    result = reportFailure(port, SERIALPORT_ERROR_UNSUPPORTED, driver.url,
                           "the device server does not let the line be set (it refused RFC "
                           "2217); where its serial side is set up on the server, use socket://");
  }
  if (result < 0) {
    close(driver.fd);
    driver.fd = -1;
  }
  return result;
}

}  // namespace

SerialPort* openNetworkPort(SerialPort* port, int portNumber, const char* url, int baud,
                            char parity, int dataBits, int stopBits) {
  auto* driver = new (std::nothrow) NetworkPort(false);
  if (driver == nullptr) {
    freePortRecord(port);
    return outOfMemoryPort();
  }
  port->driverData = driver;
  port->portNumber = portNumber;
  port->driverKind = SERIALPORT_DRIVER_NETWORK;
  std::snprintf(driver->url, sizeof driver->url, "%s", url);
  if (connectPort(port, *driver) < 0) {
    delete driver;
    port->driverData = nullptr;
    return port;
  }
  port->status = 0;
  // The server that leaves the line settings unanswered leaves the record
  // with the default operations, as a device that did not open, and holding
  // no connection that would keep the server's port busy for the next open.
  if (setLine(port, baud, parity, dataBits, stopBits) < 0 && driver->unanswered) {
    close(driver->fd);
    delete driver;
    port->driverData = nullptr;
    return port;
  }
  installNetworkOperations(port->operations);
  port->takesBursts = 1;
  return port;
}

}  // namespace serialport
