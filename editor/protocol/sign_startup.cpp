#include "editor/protocol/sign_startup.h"

#include <cctype>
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

  std::uint8_t answer[kAnswerCapacity + 1];
  const int n = e.signLink.querySign(comValue, answer, kAnswerLimit);
  // The user stopped the query: no answer was missed, so there is nothing to report.
  if (e.signLink.stopped) return false;
  if (n < 2) {
    e.edit.boxes.showCommErrorNumber(kNotConnectedError, "COM ", comValue);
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
