#include "signmodel/sign_state.h"

namespace virtualsign {
namespace {

void applyBlock(SignState& state, const Block& block) {
  switch (block.kind) {
    case BlockKind::memoryConfiguration:
      state.memoryConfigured = true;
      state.memory = block.entries;
      for (TextFile& file : state.files) file = TextFile{};
      break;
    case BlockKind::textFile: {
      TextFile& file = state.files[static_cast<std::size_t>(fileLabelIndex(static_cast<std::uint8_t>(block.label)))];
      file.present = true;
      file.text = block.text;
      break;
    }
    case BlockKind::runSequence:
      state.runSequenceSet = true;
      state.runSequence = block.labels;
      break;
    case BlockKind::time:
      state.timeSet = true;
      state.hour = block.hour;
      state.minute = block.minute;
      break;
    case BlockKind::date:
      state.dateSet = true;
      state.month = block.month;
      state.day = block.day;
      state.year = block.year;
      break;
    case BlockKind::timeFormat:
      state.timeFormat = block.timeFormat;
      break;
    case BlockKind::signatureQuery:
      ++state.signatureQueries;
      break;
  }
}

}  // namespace

void applyPacket(SignState& state, const DecodedPacket& packet) {
  ++state.packetsReceived;
  ++(packet.accepted ? state.packetsAccepted : state.packetsRejected);
  state.lastKind = packet.kind;
  state.lastAccepted = packet.accepted;
  state.lastReason = packet.reason;
  if (!packet.accepted) return;
  for (const Block& block : packet.blocks) applyBlock(state, block);
}

const MemoryEntry* findMemoryEntry(const SignState& state, char label) {
  for (const MemoryEntry& entry : state.memory) {
    if (entry.label == label) return &entry;
  }
  return nullptr;
}

const TextFile& textFile(const SignState& state, char label) {
  static const TextFile kNoFile;
  int index = fileLabelIndex(static_cast<std::uint8_t>(label));
  return index < 0 ? kNoFile : state.files[static_cast<std::size_t>(index)];
}

}  // namespace virtualsign
