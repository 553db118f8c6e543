#include "serialport/port_list.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace serialport {
namespace {

SerialPort* openPortList = nullptr;
bool exitRoutineRegistered = false;
SerialPort outOfMemoryRecord = {};

// Closing a record unlinks it, so the head changes on every round.
void closeEveryOpenPort() {
  while (openPortList != nullptr) openPortList->operations.close(openPortList);
}

int unsupported(SerialPort* port) { return storeStatus(port, SERIALPORT_ERROR_UNSUPPORTED); }
int unsupportedWrite(SerialPort* port, int) { return unsupported(port); }
int unsupportedSwitch(SerialPort* port, int) { return unsupported(port); }
int unsupportedLine(SerialPort* port, int, char, int, int) { return unsupported(port); }
int unsupportedWriteBuffer(SerialPort* port, const void*, int) { return unsupported(port); }
int unsupportedReadBuffer(SerialPort* port, void*, int) { return unsupported(port); }

int defaultDump(SerialPort* port, SerialPortPrintLine printLine) {
  printLine("Port dump not supported for this driver");
  printLine("");
  return unsupported(port);
}

int defaultClose(SerialPort* port) {
  freePortRecord(port);
  return 0;
}

void clearStatus(SerialPort* port) { port->status = 0; }

}  // namespace

void installDefaultOperations(SerialPortOperations& operations) {
  operations.readChar = unsupported;
  operations.unused2 = unsupported;
  operations.writeChar = unsupportedWrite;
  operations.close = defaultClose;
  operations.setLine = unsupportedLine;
  operations.useXonXoff = unsupportedSwitch;
  operations.useRtsCts = unsupportedSwitch;
  operations.useDtrDsr = unsupportedSwitch;
  operations.setDtr = unsupportedSwitch;
  operations.setRts = unsupportedSwitch;
  operations.txSpace = unsupported;
  operations.txCount = unsupported;
  operations.rxSpace = unsupported;
  operations.rxCount = unsupported;
  operations.clearTxBuffer = unsupported;
  operations.writeBuffer = unsupportedWriteBuffer;
  operations.readBuffer = unsupportedReadBuffer;
  operations.dump = defaultDump;
  operations.sendBreak = unsupportedSwitch;
  operations.modemStatus = unsupported;
  operations.lineStatus = unsupported;
  operations.clearLineStatus = unsupported;
  operations.unused23 = unsupported;
  operations.clearError = clearStatus;
}

SerialPort* outOfMemoryPort() {
  // One record serves every caller that met a failed allocation, so what an
  // earlier caller did to it is undone each time it is handed out.
  outOfMemoryRecord.portNumber = -1;
  outOfMemoryRecord.driverKind = -1;
  outOfMemoryRecord.status = SERIALPORT_ERROR_MEMORY;
  outOfMemoryRecord.systemError = ENOMEM;
  std::strcpy(outOfMemoryRecord.systemErrorText, "out of memory for a serial port record");
  installDefaultOperations(outOfMemoryRecord.operations);
  return &outOfMemoryRecord;
}

SerialPort* newPortRecord() {
  auto* port = static_cast<SerialPort*>(std::calloc(1, sizeof(SerialPort)));
  if (port == nullptr) return nullptr;
  if (!exitRoutineRegistered) {
    std::atexit(closeEveryOpenPort);
    exitRoutineRegistered = true;
  }
  port->next = openPortList;
  openPortList = port;
  installDefaultOperations(port->operations);
  return port;
}

void freePortRecord(SerialPort* port) {
  // Closing the shared out-of-memory record must not free a static.
  if (port == &outOfMemoryRecord) return;
  for (SerialPort** link = &openPortList; *link != nullptr; link = &(*link)->next) {
    if (*link == port) {
      *link = port->next;
      break;
    }
  }
  std::free(port);
}

SerialPort* openPorts() { return openPortList; }

int storeStatus(SerialPort* port, int code) {
  port->status = code;
  return code;
}

}  // namespace serialport
