// The URLs that name a network port, and those that must be refused before
// anything is looked up.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "serialport/network_address.h"

namespace {

using serialport::NetworkAddress;
using serialport::NetworkProtocol;
using serialport::parseNetworkAddress;

struct UrlRow {
  const char* name;
  const char* url;
  bool ok;
  NetworkProtocol protocol;
  const char* host;  // or a part of the problem
  int port;
};
void PrintTo(const UrlRow& row, std::ostream* out) { *out << row.name; }

struct Url : ::testing::TestWithParam<UrlRow> {};

TEST_P(Url, IsReadOrRefusedWithItsProblem) {
  const UrlRow& row = GetParam();
  NetworkAddress address;
  const char* problem = "";
  ASSERT_EQ(parseNetworkAddress(row.url, address, problem), row.ok) << problem;
  if (row.ok) {
    EXPECT_EQ(address.protocol, row.protocol);
    EXPECT_STREQ(address.host, row.host);
    EXPECT_EQ(address.port, row.port);
  } else {
    EXPECT_NE(std::strstr(problem, row.host), nullptr) << problem;
  }
}

constexpr NetworkProtocol kRfc = NetworkProtocol::rfc2217;
constexpr NetworkProtocol kRaw = NetworkProtocol::rawSocket;

INSTANTIATE_TEST_SUITE_P(
    Rows, Url,
    ::testing::Values(
        UrlRow{"Ipv4", "rfc2217://192.168.1.20:4001", true, kRfc, "192.168.1.20", 4001},
        UrlRow{"HostName", "socket://sign-server.local:2000", true, kRaw, "sign-server.local", 2000},
        UrlRow{"Ipv6InBrackets", "rfc2217://[fe80::1%eth0]:7000", true, kRfc, "fe80::1%eth0", 7000},
        UrlRow{"SchemeInCapitals", "RFC2217://host:1", true, kRfc, "host", 1},
        UrlRow{"HighestPort", "socket://h:65535", true, kRaw, "h", 65535},
        UrlRow{"PortZero", "socket://h:0", false, kRaw, "1 to 65535", 0},
        UrlRow{"PortTooHigh", "socket://h:65536", false, kRaw, "1 to 65535", 0},
        UrlRow{"PortNotANumber", "socket://h:40a1", false, kRaw, "1 to 65535", 0},
        UrlRow{"NoPort", "socket://host", false, kRaw, "names no port", 0},
        UrlRow{"NoHost", "socket://:4001", false, kRaw, "names no host", 0},
        UrlRow{"Ipv6WithoutBrackets", "socket://fe80::1:4001", false, kRaw, "in brackets", 0},
        UrlRow{"UnclosedBracket", "socket://[::1:4001", false, kRaw, "closing ']'", 0},
        UrlRow{"ShellCharacters", "socket://h;rm -rf ~:4001", false, kRaw, "no host name has", 0},
        UrlRow{"OtherScheme", "telnet://h:23", false, kRaw, "not a network port", 0}),
    [](const ::testing::TestParamInfo<UrlRow>& info) { return std::string(info.param.name); });

TEST(Url, OnlyTheTwoSchemesMakeANetworkDevice) {
  EXPECT_TRUE(serialport::isNetworkDevice("rfc2217://x"));
  EXPECT_TRUE(serialport::isNetworkDevice("socket://x"));
  EXPECT_FALSE(serialport::isNetworkDevice("/dev/ttyUSB0"));
  EXPECT_FALSE(serialport::isNetworkDevice("/tmp/socket://x"));
  EXPECT_FALSE(serialport::isNetworkDevice(nullptr));
}

}  // namespace
