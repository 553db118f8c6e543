// A library that has the open function of the serial port layer and none of
// its other names, for the loader's report of a missing name.
extern "C" __attribute__((visibility("default"))) void* PortOpenMSWin32() { return nullptr; }
