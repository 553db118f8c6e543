#pragma once
// Reaching a network port's server: the host name looked up and the TCP
// connection made, each within a time limit, so that an unreachable server
// or a name server that does not answer never holds the program up longer.
#include "serialport/network_address.h"

namespace serialport {

// Each step's limit: the lookup, the connection, and the server's answer to
// the line settings.
constexpr int kNetworkStepMilliseconds = 3000;

enum class ConnectFault { none, unknownHost, lookupTimeout, refused, timeout, system };

struct ConnectResult {
  int fd = -1;  // a connected, non-blocking socket with TCP_NODELAY; -1 on failure
  ConnectFault fault = ConnectFault::none;
  int error = 0;  // the errno of a system fault, or of the last address tried
};

// Looks the host up (names in a thread of their own that is left to finish
// on its own when the lookup takes longer than the limit) and connects to
// the first of its addresses that takes the connection.
ConnectResult connectToServer(const NetworkAddress& address, int limitMilliseconds);

}  // namespace serialport
