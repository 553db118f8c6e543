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

}  // namespace orvex::setup
