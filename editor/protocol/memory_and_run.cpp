#include "editor/protocol/memory_and_run.h"

#include <cstdio>

#include "editor/protocol/text_encoder.h"
#include "editor/protocol/sign_session.h"

namespace orvex {

void memorySizeEntry(SignSession& e, int n, char (&entry)[kMemoryEntryLength + 1]) {
  // The label does not change the block's length; A stands for any.
  TextFileBlock block;
  encodeTextFileBlock(e, n, static_cast<std::uint8_t>(fileLabels[0]), block);
  int size = (4 * block.size()) / 3 + 100;
  if (size > kMaxFileSize) {
    e.reports.fileTooLarge(e.edit.boxes, n);
    size = kMaxFileSize;
  }
  std::snprintf(entry, sizeof entry, "AU%04XFF00", static_cast<unsigned>(size));
}

int memoryEntryLimit(const DisplayProfile& profile) {
  const int profileLimit = profile.messageCount < 0 ? 0 : profile.messageCount;
  return profileLimit < kMaxLabelledEntries ? profileLimit : kMaxLabelledEntries;
}

void buildMemoryAndRunFrames(SignSession& e, int count, const int* numbers) {
  SignProtocol& p = e.protocol;
  const int limit = memoryEntryLimit(e.edit.profile);
  if (count > limit) {
    e.edit.boxes.showCommErrorNumber(kTooManyMessagesError, nullptr, limit);
    count = limit;
  }

  p.memoryBlock.clear();
  p.memoryBlock.append(kStx);
  p.memoryBlock.append(kMemoryCommand);
  for (int k = 0; k < count; ++k) {
    char entry[kMemoryEntryLength + 1];
    memorySizeEntry(e, numbers[k], entry);
    p.memoryBlock.append(static_cast<std::uint8_t>(fileLabels[k]));
    p.memoryBlock.append(entry);
  }
  p.memoryBlock.append(kEtx);

  p.runBlock.clear();
  p.runBlock.append(kStx);
  p.runBlock.append(kRunSequenceCommand);
  for (int k = 0; k < count; ++k) p.runBlock.append(static_cast<std::uint8_t>(fileLabels[k]));
  p.runBlock.append(kEtx);

  p.encodedText.clear();
  p.packetBuffer.clear();
}

}  // namespace orvex
