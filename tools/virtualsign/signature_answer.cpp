#include "tools/virtualsign/signature_answer.h"

#include "signmodel/sign_wire.h"

namespace virtualsign {
namespace {
constexpr std::string_view kComputerAddress = "000";
constexpr std::string_view kAnswerHead = "E\"00";  // the signature stands 4 after "E"
}  // namespace

std::vector<std::uint8_t> signatureAnswer(std::string_view signature) {
  std::vector<std::uint8_t> answer{kSoh};
  answer.insert(answer.end(), kComputerAddress.begin(), kComputerAddress.end());

  std::vector<std::uint8_t> block{kStx};
  block.insert(block.end(), kAnswerHead.begin(), kAnswerHead.end());
  for (std::size_t i = 0; i < kSignatureLength; ++i) {
    block.push_back(i < signature.size() ? static_cast<std::uint8_t>(signature[i]) : kNul);
  }
  block.push_back(kEtx);

  answer.insert(answer.end(), block.begin(), block.end());
  std::string checksum = fourHexDigits(blockChecksum(block));
  answer.insert(answer.end(), checksum.begin(), checksum.end());
  answer.push_back(kEot);
  return answer;
}

}  // namespace virtualsign
