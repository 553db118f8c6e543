#pragma once
// A device server played by the test, on a free loopback port: it takes one
// connection and runs a script on it in a thread of its own, so that each
// test can be a server that answers, one that never does, one that stops
// reading, drops the line or talks telnet garbage.
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace serialport_test {

using Bytes = std::vector<std::uint8_t>;

class FakeServer {
 public:
  // The script gets the connected socket (blocking); it is closed afterwards.
  // receiveBufferBytes > 0 makes the socket's receive buffer that small, so
  // a server that stops reading stops the sender soon.
  explicit FakeServer(std::function<void(int fd, FakeServer& server)> script,
                      int receiveBufferBytes = 0);
  ~FakeServer() { finish(); }
  // Ends the script's waits and joins its thread; what the script kept can
  // be looked at afterwards.
  void finish();
  FakeServer(const FakeServer&) = delete;
  FakeServer& operator=(const FakeServer&) = delete;

  int port() const { return port_; }
  // Set when the test is over: scripts that wait look at it.
  bool stopping() const { return stopping_; }

  // Reads what arrives within `milliseconds` (less once n bytes are in).
  static Bytes receive(int fd, std::size_t n, int milliseconds);
  static void send(int fd, const Bytes& bytes);

 private:
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

// A loopback port on which nothing listens.
int unusedPort();

// Scripts of servers that fail: one that accepts and never says anything
// (nor reads), and one that sends telnet garbage (commands without their
// option, subnegotiations without end, stray IACs) and then stays quiet.
void stayQuiet(int fd, FakeServer& server);
void sendTelnetGarbage(int fd, FakeServer& server);

// Plays an RFC 2217 server that takes the COM port option, answers every
// COM port command with the same value and echoes data. Before that it asks
// the client for options it has to refuse (DO TERMINAL-TYPE, WILL ECHO).
// Everything the client sent is kept in `heard`, the data as `data`.
struct EchoingComPortServer {
  Bytes heard;
  Bytes data;
  void operator()(int fd, FakeServer& server);
};

}  // namespace serialport_test
