#include "serialport/port_devices.h"

#include <cstring>

#include "serialport/serialport.h"

namespace serialport {
namespace {

char portDevices[SERIALPORT_DEVICE_COUNT][SERIALPORT_DEVICE_PATH_SIZE] = {
    "/dev/ttyS0", "/dev/ttyS1", "/dev/ttyS2", "/dev/ttyS3"};

bool inTable(int portNumber) { return portNumber >= 0 && portNumber < SERIALPORT_DEVICE_COUNT; }

}  // namespace

const char* portDevicePath(int portNumber) {
  return inTable(portNumber) ? portDevices[portNumber] : nullptr;
}

}  // namespace serialport

extern "C" SERIALPORT_EXPORT int SetPortDevice(int portNumber, const char* path) {
  if (!serialport::inTable(portNumber)) return SERIALPORT_ERROR_NO_PORT;
  if (path == nullptr) return SERIALPORT_ERROR_SYSTEM;
  std::size_t length = std::strlen(path);
  if (length == 0 || length >= SERIALPORT_DEVICE_PATH_SIZE) return SERIALPORT_ERROR_SYSTEM;
  std::memcpy(serialport::portDevices[portNumber], path, length + 1);
  return 0;
}
