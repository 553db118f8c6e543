# The Debian package of everything `cmake --install` puts into a prefix:
#   cpack --config build/CPackConfig.cmake   (or scripts/package.sh)
# Its shared-library dependencies are computed from the programs
# (dpkg-shlibdeps); the file is named the Debian way,
# <name>_<version>_<architecture>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${ORVEX_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${ORVEX_VERSION})
set(CPACK_PACKAGE_VENDOR "The Orvex Messaging Software developers")
set(CPACK_PACKAGE_CONTACT ${ORVEX_PACKAGE_CONTACT})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "message editor and configuration utility for Orvex LED signs")
# The long description, in lines of at most 80 columns as Debian wants them.
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Write the messages of an Orvex LED message sign, see them as the sign\n"
  "will show them, in LED dots and the sign's own fonts, and send them to\n"
  "the sign over a serial line. Every character has its colour, font,\n"
  "aspect and flashing, every page its display mode and speed; time and\n"
  "date fields and animations go into a message. The configuration utility\n"
  "chooses the COM port and the display type and detects the sign.\n"
  "\n"
  "Also included: signtool, to check the configuration and to write,\n"
  "render and send messages from scripts, and virtualsign, a sign on a\n"
  "pseudo-terminal for trying it all without hardware.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ORVEX_HOMEPAGE})
# F1 opens the help with the desktop's viewer, through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Debian ships programs without their symbols.
set(CPACK_STRIP_FILES ON)
include(CPack)
