#include "editor/protocol/checksum.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/protocol/protocol_fixture.h"

namespace orvex {
namespace {

struct ChecksumRow {
  const char* name;
  const char* block;  // in the notation of protocol_testing::bytes
  const char* digits;
};

const ChecksumRow kRows[] = {
    {"SendAllTimeFormat", "02 'E' 27 'S' 03", "00C4"},
    {"WorkedExampleMemoryBlock", "02 'E$AAU0079FF00' 03", "0301"},
    {"BytesFrom0x80CountAsNegative", "02 'AA' C2 03", "0049"},
    {"NegativeSumWrapsModulo65536", "02 80 80 03", "FF05"},
    {"ZeroSum", "", "0000"},
};

class Checksum : public ::testing::TestWithParam<ChecksumRow> {};

TEST_P(Checksum, Digits) {
  const std::string block = protocol_testing::bytes(GetParam().block);
  ByteString<16> packet;
  packet.append('x');
  appendChecksum(reinterpret_cast<const std::uint8_t*>(block.data()),
                 static_cast<int>(block.size()), packet);
  EXPECT_EQ(protocol_testing::text(packet.data(), packet.size()),
            std::string("x") + GetParam().digits);
}

INSTANTIATE_TEST_SUITE_P(Rows, Checksum, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvex
