#pragma once
// A pseudo-terminal standing in for the sign: the layer opens the device
// path, the test plays the sign on the other side.
#include <cstddef>
#include <string>

#include "serialport/serialport.h"

namespace serialport_test {

class PtyPair {
 public:
  PtyPair();
  ~PtyPair();
  PtyPair(const PtyPair&) = delete;
  PtyPair& operator=(const PtyPair&) = delete;

  bool ok() const { return master_ >= 0; }
  const char* devicePath() const { return path_; }

  // What the sign sends.
  void send(const void* bytes, std::size_t n);
  // Collects what reached the sign until n bytes have come or none has come
  // for half a second; returns how many it got.
  std::size_t receive(void* out, std::size_t n);
  // The sign goes away: its side closes and the device hangs up.
  void hangUp();

  // `stty -a` of the device, run on the sign's side so that an exclusive
  // open does not keep it out.
  std::string sttyReport() const;

 private:
  int master_ = -1;
  char path_[64] = {};
};

// Waits up to a second for at least n received bytes to be counted on port;
// the kernel hands bytes across a pseudo-terminal a moment after the write.
bool waitForReceived(SerialPort* port, int n);

// 1 when the device is in exclusive mode (TIOCEXCL), 0 when not, -1 when
// that cannot be read.
int exclusiveMode(const char* devicePath);

// Whether report holds word as a whole word (words end at blanks and ';').
bool hasWord(const std::string& report, const char* word);

}  // namespace serialport_test
