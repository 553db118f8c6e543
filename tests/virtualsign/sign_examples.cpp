#include "tests/virtualsign/sign_examples.h"

#include <stdexcept>

namespace virtualsign::examples {

ByteString fromHex(std::string_view text) {
  ByteString bytes;
  std::string digits;
  for (char c : text) {
    if (c == ' ' || c == '|') continue;
    digits += c;
    if (digits.size() == 2) {
      bytes.push_back(static_cast<std::uint8_t>(std::stoi(digits, nullptr, 16)));
      digits.clear();
    }
  }
  if (!digits.empty()) throw std::invalid_argument("odd number of hexadecimal digits");
  return bytes;
}

ByteString fromText(std::string_view text) { return ByteString(text.begin(), text.end()); }

ByteString join(std::initializer_list<ByteString> parts) {
  ByteString bytes;
  for (const ByteString& part : parts) bytes.insert(bytes.end(), part.begin(), part.end());
  return bytes;
}

ByteString syncPacket(std::string_view body) {
  return join({fromHex("01 01 01 01 01 01"), fromText("Z00"), {kStx}, fromText(body), {kEot}});
}

ByteString checksumPacket(std::initializer_list<ByteString> bodies) {
  ByteString packet = join({{kSoh}, fromText("Z00")});
  for (const ByteString& body : bodies) {
    ByteString block = join({{kStx}, body, {kEtx}});
    packet = join({packet, block, fromText(fourHexDigits(blockChecksum(block)))});
  }
  packet.push_back(kEot);
  return packet;
}

ByteString replaced(const ByteString& packet, std::size_t at, std::size_t count,
                    const ByteString& replacement) {
  ByteString copy(packet.begin(), packet.begin() + static_cast<std::ptrdiff_t>(at));
  copy.insert(copy.end(), replacement.begin(), replacement.end());
  copy.insert(copy.end(), packet.begin() + static_cast<std::ptrdiff_t>(at + count), packet.end());
  return copy;
}

}  // namespace virtualsign::examples
