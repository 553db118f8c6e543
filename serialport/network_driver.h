#pragma once
// The network driver: a COM port whose device is a URL (network_address.h)
// reaches the sign through a serial device server over TCP, with the same
// contracts as the termios driver. The open connects within a few seconds
// and, for rfc2217://, sets the server's line (RFC 2217) and waits for the
// server to confirm it; reads return at once with what has arrived; writes
// queue what fits in the layer's transmit queue and never wait (the record
// says the port takes bursts: the server paces its line itself); a server
// that closes the connection makes the next operation fail with the reason
// in the record's systemErrorText.
#include "serialport/serialport.h"

namespace serialport {

// Gives a record made by newPortRecord its driver data, connects to the
// server that `url` names and sets its line; returns the record, or the
// out-of-memory record.
SerialPort* openNetworkPort(SerialPort* port, int portNumber, const char* url, int baud,
                            char parity, int dataBits, int stopBits);

}  // namespace serialport
