// The layer's entry points: opening a port and the two queue tests.
#include "serialport/network_address.h"
#include "serialport/network_driver.h"
#include "serialport/port_devices.h"
#include "serialport/port_list.h"
#include "serialport/serialport.h"
#include "serialport/termios_driver.h"

extern "C" {

SERIALPORT_EXPORT SerialPort* PortOpenMSWin32(int portNumber, int baud, char parity,
                                              int dataBits, int stopBits) {
  SerialPort* port = serialport::newPortRecord();
  if (port == nullptr) return serialport::outOfMemoryPort();
  // A device written as a URL is a port on a serial device server.
  const char* device = serialport::portDevicePath(portNumber);
  if (serialport::isNetworkDevice(device))
    return serialport::openNetworkPort(port, portNumber, device, baud, parity, dataBits, stopBits);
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
