#include "serialport/network_address.h"

#include <strings.h>

#include <cctype>
#include <cstring>

namespace serialport {
namespace {

struct Scheme {
  const char* prefix;
  NetworkProtocol protocol;
};
constexpr Scheme kSchemes[] = {{"rfc2217://", NetworkProtocol::rfc2217},
                               {"socket://", NetworkProtocol::rawSocket}};

const Scheme* schemeOf(const char* device) {
  for (const Scheme& scheme : kSchemes)
    if (strncasecmp(device, scheme.prefix, std::strlen(scheme.prefix)) == 0) return &scheme;
  return nullptr;
}

// Letters, digits, '-' and '.' make a host name or an IPv4 address; an IPv6
// address adds ':' and, for a zone, '%' and '_'. Nothing else may stand in
// a host, so no blank, quote or shell character ever reaches the lookup.
bool isHostCharacter(char c, bool inBrackets) {
  const unsigned char u = static_cast<unsigned char>(c);
  if (std::isalnum(u) || c == '-' || c == '.') return true;
  return inBrackets && (c == ':' || c == '%' || c == '_');
}

// "4001" -> 4001; false for anything but 1 to 5 digits making 1 to 65535.
bool parsePort(const char* text, int& port) {
  const std::size_t length = std::strlen(text);
  if (length == 0 || length > 5) return false;
  port = 0;
  for (std::size_t i = 0; i < length; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    port = port * 10 + (text[i] - '0');
  }
  return port >= 1 && port <= 65535;
}

}  // namespace

bool isNetworkDevice(const char* device) { return device != nullptr && schemeOf(device) != nullptr; }

bool parseNetworkAddress(const char* device, NetworkAddress& address, const char*& problem) {
  const Scheme* scheme = device != nullptr ? schemeOf(device) : nullptr;
  if (scheme == nullptr) {
    problem = "not a network port (write rfc2217://HOST:PORT or socket://HOST:PORT)";
    return false;
  }
  address.protocol = scheme->protocol;
  const char* host = device + std::strlen(scheme->prefix);
  const bool bracketed = *host == '[';
  const char* hostEnd =
      bracketed ? std::strchr(host, ']') : std::strrchr(host, ':');
  if (bracketed && hostEnd == nullptr) {
    problem = "the IPv6 address has no closing ']'";
    return false;
  }
  const char* hostStart = bracketed ? host + 1 : host;
  const char* portText = bracketed ? hostEnd + 1 : hostEnd;
  if (portText == nullptr || *portText != ':') {
    problem = "the URL names no port (write HOST:PORT, an IPv6 address as [ADDRESS]:PORT)";
    return false;
  }
  const std::size_t hostLength = static_cast<std::size_t>(hostEnd - hostStart);
  if (hostLength == 0 || hostLength >= kHostSize) {
    problem = hostLength == 0 ? "the URL names no host" : "the host name is too long";
    return false;
  }
  for (const char* c = hostStart; c < hostEnd; ++c) {
    if (!isHostCharacter(*c, bracketed)) {
      problem = bracketed ? "the IPv6 address holds a character that no address has"
                          : "the host holds a character that no host name has (an IPv6 "
                            "address stands in brackets)";
      return false;
    }
  }
  if (!parsePort(portText + 1, address.port)) {
    problem = "the port must be a number from 1 to 65535";
    return false;
  }
  std::memcpy(address.host, hostStart, hostLength);
  address.host[hostLength] = '\0';
  return true;
}

}  // namespace serialport
