#pragma once
// The texts of the configuration utility, byte for byte as the user sees
// them, and the names of what it reads and writes.

namespace orvex::setup {

// Every box of the utility carries the program's name as its caption.
inline constexpr char kApplicationName[] = "Setup";

inline constexpr char kEditorSection[] = "RoravoZe";
inline constexpr char kPortsSection[] = "Ports";
inline constexpr char kDisplayListPath[] = "DispList.ini";

inline constexpr char kNotDefined[] = "Not defined";
// How page 1 names a COM value other than 1 to 4, and the list entry it
// selects (the letter case differs; the selection ignores it).
inline constexpr char kNoComText[] = "No Com";
inline constexpr char kNoComEntry[] = "No COM";
inline constexpr char kUnknownSignature[] = "Unknown";

inline constexpr char kExitQuestion[] = "Do you really want to exit program ?";
inline constexpr char kPortUnavailable[] =
    " error: communication port not available or already in use";
inline constexpr char kNoSignFound[] = "No sign found on specified Communication port";
inline constexpr char kBadAnswer[] = "Bad answer from sign";
inline constexpr char kCorrectlyConnected[] = "Display correctly connected";
inline constexpr char kWrongDisplayFormat[] = "Uncorrect display connected\n Signature is %s";
inline constexpr char kNoDisplayList[] = "Cannot open display list";
inline constexpr char kProposalFormat[] =
    "Current connected display is %s\nDo you accept configuration ?";
inline constexpr char kNoConfigurationFile[] = "Cannot find configuration file";
inline constexpr char kNotSavedFormat[] = "%s = %s could not be saved in %s: %s.";
inline constexpr char kFileNotWritten[] = "the file could not be written";

// Why a serial device did not open (port_problems.h).
inline constexpr char kNoAccessForGroupFormat[] =
    "You may not open %s: only members of group %s may.\n"
    "Add yourself to the group with\n"
    "    sudo usermod -aG %s $USER\n"
    "The change takes effect at your next log-in.";
inline constexpr char kNoAccessFormat[] = "You may not open %s: ask the administrator for access.";
inline constexpr char kDeviceBusyFormat[] =
    "%s is in use by another program. Close that program and try again.";
inline constexpr char kNoSuchDeviceFormat[] =
    "%s does not exist. Is the adapter plugged in? Choose the device of the port on the first "
    "page.";

}  // namespace orvex::setup
