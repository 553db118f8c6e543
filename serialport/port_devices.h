#pragma once
// Which device path each port number opens (COM1 to COM4 are names; their
// devices come from the caller's configuration through SetPortDevice).

namespace serialport {

// The device of port portNumber, or none outside the table.
const char* portDevicePath(int portNumber);

}  // namespace serialport
