#include "tools/virtualsign/transcript.h"

#include <cstdio>

#include "tools/virtualsign/spelled_text.h"

namespace virtualsign {
namespace {

constexpr std::size_t kBytesPerLine = 16;

std::string twoDigits(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

std::string describeMemory(const Block& block) {
  if (block.entries.empty()) return "no files";
  std::string text;
  for (const MemoryEntry& entry : block.entries) {
    if (!text.empty()) text += ", ";
    text += std::string(1, entry.label) + " size " + fourHexDigits(entry.size) + " (" +
            std::to_string(entry.size) + ")";
  }
  return text;
}

// Where a file stands in the run sequence of its packet, if it has one.
std::string placeInRun(const DecodedPacket& packet, char label) {
  for (const Block& block : packet.blocks) {
    if (block.kind != BlockKind::runSequence) continue;
    const std::size_t at = block.labels.find(label);
    return at == std::string::npos ? ", not in the run sequence"
                                   : ", shown " + ordinal(static_cast<int>(at) + 1);
  }
  return "";
}

std::string describeBlock(const DecodedPacket& packet, const Block& block) {
  switch (block.kind) {
    case BlockKind::memoryConfiguration:
      return "memory configuration: " + describeMemory(block);
    case BlockKind::textFile:
      return "text file " + std::string(1, block.label) + placeInRun(packet, block.label) + ", " +
             std::to_string(block.text.size()) + " bytes: " + readableBytes(block.text) +
             "\n    reads: " + spelledText(block.text);
    case BlockKind::runSequence:
      return "run sequence: " + (block.labels.empty() ? std::string("empty") : block.labels);
    case BlockKind::time:
      return "time " + twoDigits(block.hour) + ":" + twoDigits(block.minute);
    case BlockKind::date:
      return "date " + twoDigits(block.month) + " " + twoDigits(block.day) + " " +
             twoDigits(block.year) + " (month day year)";
    case BlockKind::timeFormat:
      return std::string("time format ") + block.timeFormat +
             (block.timeFormat == 'M' ? " (24-hour)" : " (12-hour)");
    case BlockKind::signatureQuery:
      return "signature query";
  }
  return "";
}

std::string hexLines(Bytes bytes, const std::string& indent) {
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i % kBytesPerLine == 0 && i != 0) text += "\n" + indent;
    if (i % kBytesPerLine != 0) text += " ";
    text += hexBytes(bytes.subspan(i, 1));
  }
  return text;
}

}  // namespace

std::string packetSummary(const PacketReport& report) {
  const DecodedPacket& packet = report.packet;
  std::string summary = "packet " + std::to_string(report.number) + ": ";
  summary += packet.accepted ? std::string("accepted, ") + packetKindName(packet.kind) + ", "
                             : std::string("rejected, ");
  summary += std::to_string(report.frame.bytes.size()) + " bytes";
  if (packet.accepted && packet.syncPrefix) summary += ", sync prefix";
  if (packet.accepted && packet.checksums) summary += ", checksums";
  return summary;
}

std::string transcriptEntry(const PacketReport& report) {
  const DecodedPacket& packet = report.packet;
  std::string entry = packetSummary(report) + "\n";
  if (!packet.accepted) entry += "  reason: " + packet.reason + "\n";
  for (std::size_t i = 0; i < packet.blocks.size(); ++i) {
    const Block& block = packet.blocks[i];
    entry += "  block " + std::to_string(i + 1) + " at byte " + std::to_string(block.offset) +
             ": " + describeBlock(packet, block);
    if (block.hasChecksum) entry += "; checksum " + fourHexDigits(block.checksum) + " ok";
    entry += "\n";
    if (block.kind == BlockKind::signatureQuery) {
      entry += report.answer.empty() ? std::string("  answer: none, the sign stays silent\n")
                                     : "  answer: " + hexLines(report.answer, "          ") + "\n";
    }
  }
  entry += "  bytes: " + hexLines(report.frame.bytes, "         ") + "\n\n";
  return entry;
}

}  // namespace virtualsign
