#include "serialport/system_errors.h"

#include <grp.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "serialport/port_list.h"

namespace serialport {
namespace {

// Serial devices usually belong to a group (dialout on Debian) whose members
// may open them; saying which one turns "Permission denied" into a fix.
void permissionHint(const char* device, char* out, std::size_t outSize) {
  struct stat info;
  const group* owner = stat(device, &info) == 0 ? getgrgid(info.st_gid) : nullptr;
  if (owner != nullptr && owner->gr_gid != 0) {
    std::snprintf(out, outSize, " (the device belongs to group %s; add the user to it and log in again)",
                  owner->gr_name);
  } else {
    std::snprintf(out, outSize, " (the user may not open this device)");
  }
}

}  // namespace

int codeForSystemError(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ENXIO:
    case ENODEV:
      return SERIALPORT_ERROR_NO_PORT;
    case EACCES:
    case EPERM:
    case EBUSY:
      return SERIALPORT_ERROR_ACCESS;
    case ENOMEM:
      return SERIALPORT_ERROR_MEMORY;
    default:
      return SERIALPORT_ERROR_SYSTEM;
  }
}

int reportSystemError(SerialPort* port, int code, int error, const char* device,
                      const char* action) {
  char hint[160] = "";
  if (error == EACCES || error == EPERM) permissionHint(device, hint, sizeof hint);
  port->systemError = error;
  std::snprintf(port->systemErrorText, sizeof port->systemErrorText, "%s: %s: %s%s", device,
                action, std::strerror(error), hint);
  return storeStatus(port, code);
}

int reportFailure(SerialPort* port, int code, const char* device, const char* reason) {
  port->systemError = 0;
  std::snprintf(port->systemErrorText, sizeof port->systemErrorText, "%s: %s", device, reason);
  return storeStatus(port, code);
}

}  // namespace serialport
