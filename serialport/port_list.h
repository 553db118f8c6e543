#pragma once
// The records the layer hands out: allocation, the list of open ports with
// its exit routine, the shared out-of-memory record and the default
// operations that a record has until its driver installs its own.
#include "serialport/serialport.h"

namespace serialport {

// A zero-filled record linked at the head of the list of open ports, with
// the default operations; none when memory runs out.
// The first call registers the routine that closes every open record at
// program exit.
SerialPort* newPortRecord();

// Unlinks the record and frees it (never the out-of-memory record).
void freePortRecord(SerialPort* port);

// The newest record still open, or none; the rest follow through next.
SerialPort* openPorts();

// The shared record returned when memory runs out, with status -5 again.
SerialPort* outOfMemoryPort();

void installDefaultOperations(SerialPortOperations& operations);

// status = code; returns code.
int storeStatus(SerialPort* port, int code);

}  // namespace serialport
