#pragma once
// A COM port on the network: its device in Editor.ini is a URL instead of a
// device path.
//
//   rfc2217://192.168.1.20:4001   telnet with the COM port control option:
//                                 the layer sets the line on the server
//   socket://sign-server:4001     raw TCP: the server's serial side is set
//   socket://[fe80::1]:4001       up there; IPv6 addresses stand in brackets
#include <cstddef>

namespace serialport {

enum class NetworkProtocol { rfc2217, rawSocket };

constexpr std::size_t kHostSize = 256;

struct NetworkAddress {
  NetworkProtocol protocol = NetworkProtocol::rawSocket;
  char host[kHostSize] = {};  // a name, an IPv4 address or an IPv6 address without brackets
  int port = 0;               // 1 to 65535
};

// True when device names a network port (begins with "rfc2217://" or
// "socket://", in any case), whether or not the rest is well formed.
bool isNetworkDevice(const char* device);

// Reads a network port's URL. On failure returns false with `problem` saying
// what is wrong with it. The host is only checked for its form here; it is
// looked up when the port opens.
bool parseNetworkAddress(const char* device, NetworkAddress& address, const char*& problem);

}  // namespace serialport
