#include "editor/protocol/sign_startup.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "editor/protocol/sign_link.h"
#include "editor/protocol/sign_session.h"

namespace orvex {
namespace {

constexpr std::int32_t kAnswerLimit = kAnswerCapacity - 1;  // querySign keeps up to limit + 1

void upperCase(char* text) {
  for (; *text; ++text) *text = static_cast<char>(std::toupper(static_cast<unsigned char>(*text)));
}

// The answer is compared over the signature's length. Signatures of the
// 1840 family also accept any fourth digit but "1"; the answer must still
// hold all four characters.
bool signatureAccepted(const char* signature, const char* answer) {
  if (std::strncmp(answer, signature, std::strlen(signature)) == 0) return true;
  return std::strncmp(signature, "1840", 4) == 0 && std::strlen(answer) == kSignatureLength &&
         std::strncmp(answer, "184", 3) == 0 && answer[3] != '1';
}

// What the work can go on with, after the check found no sign: a port that
// did not open stays closed to this run, a sign that did not answer gets the
// packets once it does.
constexpr char kWritingGoesOnUntilRestart[] =
    "Messages can still be written and saved. To send them, connect the sign and start again.";
constexpr char kWritingGoesOn[] =
    "Messages can still be written, and sent once the sign is switched on and connected.";

// The one box of a check that found no sign: the fault's own box (its code
// and text), then the port, why, and that the work goes on.
void reportNoSign(SignSession& e, int code, const char* port, const char* reason,
                  const char* goesOn) {
  char detail[512];
  std::snprintf(detail, sizeof detail, "%s\n%s\n\n%s", port, reason, goesOn);
  e.edit.boxes.showCommError(code, detail);
}

}  // namespace

bool connectSignProtocol(SignSession& e, const SerialLibrary& library) {
  e.signLink.connect(library, e.edit.settings);
  e.protocol.transmitter = &e.signLink;
  return configureSignProtocol(e.protocol, e.edit.profile.protocol, e.edit.settings.comPort);
}

void startSignProtocolWithoutQuery(SignSession& e, const SerialLibrary& library) {
  if (connectSignProtocol(e, library)) e.signLink.selectedPort = e.edit.settings.comPort;
}

bool startSignProtocol(SignSession& e, const SerialLibrary& library) {
  const std::int32_t comValue = e.edit.settings.comPort;
  if (!connectSignProtocol(e, library)) return false;

  // A port that does not open (or fails during the query) is the one fault
  // the check reports, in its own box; its "no answer" would be a second
  // box for the same fault.
  char portProblem[256] = "";
  int failedPort = -1;
  SignLink& link = e.signLink;
  const auto keptReport = link.portProblemReport;
  link.portProblemReport = [&](int selection, int, const char* reason) {
    failedPort = selection;
    std::snprintf(portProblem, sizeof portProblem, "%s", reason);
  };
  std::uint8_t answer[kAnswerCapacity + 1];
  const int n = link.querySign(comValue, answer, kAnswerLimit);
  link.portProblemReport = keptReport;
  // The user stopped the query: no answer was missed, so there is nothing to report.
  if (link.stopped) return false;
  if (failedPort >= 0) {
    link.portFailedAtStart = true;
    reportNoSign(e, kPortError, portName(failedPort), portProblem,
                 link.selectedPort == 0 ? kWritingGoesOnUntilRestart : kWritingGoesOn);
    return false;
  }
  if (n < 2) {
    char port[16];
    // The port as the box of this fault has always named it: "COM", two blanks, n.
    std::snprintf(port, sizeof port, "COM  %d", static_cast<int>(comValue));
    reportNoSign(e, kNotConnectedError, port,
                 "The sign did not answer within 20 seconds: is it switched on, and is its cable "
                 "plugged in?",
                 kWritingGoesOn);
    return false;
  }
  // A sign pads a short signature with NUL bytes; as text they read as "0".
  for (int i = 0; i < n; ++i)
    if (answer[i] == 0) answer[i] = '0';
  char signature[kSignatureLength + 1];
  if (!extractSignature(answer, n, signature)) {
    e.edit.boxes.showCommErrorNumber(kWrongDisplayError, "COM ", comValue);
    return false;
  }
  upperCase(e.edit.profile.signature);
  upperCase(signature);
  if (signatureAccepted(e.edit.profile.signature, signature)) return true;

  // The display name is upper case since the settings were read.
  e.edit.boxes.showCommError(kWrongDisplayError, e.edit.settings.displayName);
  return false;
}

}  // namespace orvex
