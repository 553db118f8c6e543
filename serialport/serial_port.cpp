// The layer's entry points: opening a port and the two queue tests.
#include "serialport/port_list.h"
#include "serialport/serialport.h"
#include "serialport/termios_driver.h"

extern "C" {

SERIALPORT_EXPORT SerialPort* PortOpenMSWin32(int portNumber, int baud, char parity,
                                              int dataBits, int stopBits) {
  SerialPort* port = serialport::newPortRecord();
  if (port == nullptr) return serialport::outOfMemoryPort();
  return serialport::openTermiosPort(port, portNumber, baud, parity, dataBits, stopBits);
}

SERIALPORT_EXPORT int IsRXEmpty(SerialPort* port) {
  int waiting = port->operations.rxCount(port);
  if (waiting < 0) return waiting;
  return waiting == 0 ? 1 : 0;
}

// A driver that cannot count its transmit queue never holds the caller up:
// the queue counts as empty and the status stays as it was.
SERIALPORT_EXPORT int IsTXEmpty(SerialPort* port) {
  int statusBefore = port->status;
  int queued = port->operations.txCount(port);
  if (queued == SERIALPORT_ERROR_UNSUPPORTED) {
    port->status = statusBefore;
    return 1;
  }
  if (queued < 0) return queued;
  return queued == 0 ? 1 : 0;
}

}  // extern "C"
