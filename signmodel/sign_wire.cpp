#include "signmodel/sign_wire.h"

#include <cstdio>

namespace virtualsign {

int fileLabelIndex(std::uint8_t label) {
  std::size_t at = kFileLabels.find(static_cast<char>(label));
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

std::uint16_t blockChecksum(Bytes block) {
  unsigned sum = 0;
  for (std::uint8_t byte : block) sum += static_cast<unsigned>(static_cast<std::int8_t>(byte));
  return static_cast<std::uint16_t>(sum & 0xFFFF);
}

std::string fourHexDigits(std::uint16_t value) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%04X", value);
  return digits;
}

bool readFourHexDigits(Bytes digits, std::uint16_t& value) {
  if (digits.size() != 4) return false;
  unsigned result = 0;
  for (std::uint8_t digit : digits) {
    unsigned nibble;
    if (digit >= '0' && digit <= '9') {
      nibble = digit - '0';
    } else if (digit >= 'A' && digit <= 'F') {
      nibble = digit - 'A' + 10;
    } else {
      return false;
    }
    result = result * 16 + nibble;
  }
  value = static_cast<std::uint16_t>(result);
  return true;
}

std::string describeByte(std::uint8_t byte) {
  char text[8];
  if (byte > 0x20 && byte < 0x7F) {
    std::snprintf(text, sizeof text, "'%c'", byte);
  } else {
    std::snprintf(text, sizeof text, "0x%02X", byte);
  }
  return text;
}

std::string readableBytes(Bytes bytes) {
  std::string text;
  for (std::uint8_t byte : bytes) {
    if (byte >= 0x20 && byte < 0x7F && byte != '<') {
      text += static_cast<char>(byte);
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "<%02X>", byte);
      text += escaped;
    }
  }
  return text;
}

std::string hexBytes(Bytes bytes) {
  std::string text;
  for (std::uint8_t byte : bytes) {
    char digits[4];
    std::snprintf(digits, sizeof digits, "%02X", byte);
    text += digits;
  }
  return text;
}

}  // namespace virtualsign
