#pragma once
// Failed system calls: the layer's code for an errno, and the record's
// systemError and systemErrorText that keep what failed for messages.
#include "serialport/serialport.h"

namespace serialport {

// The layer's code for an errno met while opening or using a device.
int codeForSystemError(int error);

// Keeps error and "device: action: reason" in the record, stores code in
// status and returns it. A permission failure gets a hint naming the group
// that owns the device.
int reportSystemError(SerialPort* port, int code, int error, const char* device,
                      const char* action);

// Keeps "device: reason" in the record for a failure that has no errno, stores
// code in status and returns it.
int reportFailure(SerialPort* port, int code, const char* device, const char* reason);

}  // namespace serialport
