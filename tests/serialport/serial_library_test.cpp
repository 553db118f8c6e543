// The editor's loader of the serial port layer's shared library.
#include "editor/protocol/serial_library.h"

#include <gtest/gtest.h>

#include <cstring>

#include "tests/serialport/pty_pair.h"

namespace {

using orvex::SerialLibrary;

TEST(SerialLibraryTest, BindsTheBuiltLibraryBesideTheProgramAndDrivesAPort) {
  // The test program sits in bin/ beside liborvex-serialport.so, as the editor does.
  SerialLibrary library;
  ASSERT_TRUE(orvex::loadSerialLibrary(library)) << library.failure;
  EXPECT_STREQ(library.failure, "");

  serialport_test::PtyPair sign;
  ASSERT_TRUE(sign.ok());
  ASSERT_EQ(library.setPortDevice(0, sign.devicePath()), 0);
  SerialPort* port = library.openPort(0, 9600, 'E', 7, 2);
  ASSERT_EQ(port->status, 0) << port->systemErrorText;
  EXPECT_EQ(port->operations.writeChar(port, 'S'), 0);
  EXPECT_EQ(library.isTxEmpty(port), 1);
  unsigned char got = 0;
  EXPECT_EQ(sign.receive(&got, 1), 1u);
  EXPECT_EQ(got, 'S');

  sign.send("E", 1);
  ASSERT_TRUE(serialport_test::waitForReceived(port, 1));
  EXPECT_EQ(library.isRxEmpty(port), 0);
  EXPECT_EQ(port->operations.readChar(port), 'E');
  EXPECT_EQ(library.isRxEmpty(port), 1);
  EXPECT_EQ(port->operations.close(port), 0);
}

TEST(SerialLibraryTest, ReportsAMissingLibraryByItsFile) {
  SerialLibrary library;
  EXPECT_FALSE(orvex::loadSerialLibraryFile(library, "/nonexistent/liborvex-serialport.so"));
  EXPECT_NE(std::strstr(library.failure, "/nonexistent/liborvex-serialport.so"), nullptr) << library.failure;
  EXPECT_EQ(library.handle, nullptr);
  EXPECT_EQ(library.openPort, nullptr);
}

TEST(SerialLibraryTest, ReportsTheFirstMissingNameAndBindsNothing) {
  SerialLibrary library;
  EXPECT_FALSE(orvex::loadSerialLibraryFile(library, SERIALPORT_MISSING_NAMES_LIBRARY));
  EXPECT_NE(std::strstr(library.failure, SERIALPORT_MISSING_NAMES_LIBRARY), nullptr) << library.failure;
  EXPECT_NE(std::strstr(library.failure, "IsRXEmpty"), nullptr) << library.failure;
  EXPECT_EQ(library.handle, nullptr);
  EXPECT_EQ(library.openPort, nullptr);
}

}  // namespace
