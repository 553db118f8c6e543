#pragma once
// Debian's ser2net, a real serial device server, started by a test on free
// loopback ports and relaying to virtualsign on a pseudo-terminal:
//
//   rfc2217://127.0.0.1:<rfc2217Port()>   telnet with RFC 2217; the line
//                                         starts at 19200 baud, 8N1, so that
//                                         only the client's negotiation sets
//                                         the sign's 9600 baud, 2 stop bits
//   socket://127.0.0.1:<rawPort()>        raw TCP; the line is set in the
//                                         configuration: 9600 baud, 7E2
//
// When ser2net is missing or does not start, ok() is false and
// failure() says why, for the test's skip line.
#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/virtualsign/sign_process.h"

namespace serialport_test {

class Ser2netRelay {
 public:
  // virtualsign gets `signOptions` and writes its transcript to
  // folder/sign.txt and what it received to folder/raw.bin.
  Ser2netRelay(const std::string& folder, const std::vector<std::string>& signOptions);
  ~Ser2netRelay();  // stops ser2net and the sign
  Ser2netRelay(const Ser2netRelay&) = delete;
  Ser2netRelay& operator=(const Ser2netRelay&) = delete;

  bool ok() const { return failure_.empty(); }
  const std::string& failure() const { return failure_; }
  std::string rfc2217Url() const;
  std::string socketUrl() const;
  virtualsign::testing::SignProcess& sign() { return *sign_; }

 private:
  std::string failure_;
  std::unique_ptr<virtualsign::testing::SignProcess> sign_;
  pid_t server_ = -1;
  int rfc2217Port_ = 0;
  int rawPort_ = 0;
};

}  // namespace serialport_test
