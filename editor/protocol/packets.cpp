#include "editor/protocol/packets.h"

#include "editor/protocol/checksum.h"
#include "editor/protocol/memory_and_run.h"
#include "editor/protocol/sign_clock.h"
#include "editor/protocol/sign_session.h"
#include "editor/protocol/text_encoder.h"
#include "editor/protocol/transmitter.h"
#include "editor/store/message_files.h"

namespace orvex {
namespace {

constexpr int kSyncLength = 5;  // 0x01 bytes in front of the start-up and preview packets

// The clock format the settings choose: the 24-hour clock for Time format=1,
// else the 12-hour clock.
std::uint8_t clockFormat(const EditorSettings& settings) {
  return settings.timeFormat == 1 ? kTwentyFourHourClock : kTwelveHourClock;
}

constexpr std::uint8_t kPreviewLabel = static_cast<std::uint8_t>(fileLabels[kPreviewLabelIndex]);

void startPacket(PacketBuffer& packet, bool withSync) {
  packet.clear();
  if (withSync)
    for (int i = 0; i < kSyncLength; ++i) packet.append(kSoh);
  packet.append(kSoh);
  packet.append(kSignAddress);
}

bool transmitPacket(SignProtocol& p) {
  return p.transmitter != nullptr &&
         p.transmitter->transmit(p.packetBuffer.data(), p.packetBuffer.size());
}

// The send-all walks the message files: message `number` into the buffers as
// the current one.
void loadInTurn(EditSession& e, int number) {
  e.store.currentMessage = number;
  clearBuffers(e, false);
  loadMessage(e, number);
}

}  // namespace

void startSendAll(SignSession& e) {
  SignProtocol& p = e.protocol;
  setClock(p, e.clock);
  startPacket(p.packetBuffer, false);
  appendBlockWithChecksum(p.memoryBlock, p.packetBuffer);
  appendBlockWithChecksum(p.timeBlock, kTimeBlockLength, p.packetBuffer);
  // The send-all sets the clock format as the start-up packet does, so the
  // sign keeps the settings' clock after it (STX "E'S" ETX "00C4" for the
  // 12-hour clock).
  const std::uint8_t timeFormat[] = {kStx, kTimeFormatCommand[0], kTimeFormatCommand[1],
                                     clockFormat(e.edit.settings), kEtx};
  appendBlockWithChecksum(timeFormat, sizeof timeFormat, p.packetBuffer);
  appendBlockWithChecksum(p.dateBlock, kDateBlockLength, p.packetBuffer);
}

bool finishSendAll(SignSession& e) {
  SignProtocol& p = e.protocol;
  if (e.edit.settings.comPort == 0) {
    e.edit.boxes.showInfo(kNoPortInfo, nullptr, false);
    return false;
  }
  appendBlockWithChecksum(p.runBlock, p.packetBuffer);
  p.packetBuffer.append(kEot);
  if (p.packetBuffer.size() > kPacketCapacity) {
    e.edit.boxes.showCommErrorNumber(kTooMuchDataError, nullptr, p.packetBuffer.size());
    return false;
  }
  return transmitPacket(p);
}

bool sendPreview(SignSession& e) {
  SignProtocol& p = e.protocol;
  if (e.edit.settings.comPort == 0) {
    e.edit.boxes.showInfo(kNoPortInfo, nullptr, false);
    return false;
  }
  const int number = e.edit.store.currentMessage;
  char entry[kMemoryEntryLength + 1];
  // The message is encoded twice, for its size and for the packet: what is
  // wrong with it is told once.
  e.reports.gather();
  memorySizeEntry(e, number, entry);
  clearBuffers(e.edit, false);
  p.encodedText.clear();
  encodeMessage(e, number);
  e.reports.tellGathered(e.edit.boxes);

  PacketBuffer& packet = p.packetBuffer;
  startPacket(packet, true);
  packet.append(kStx);
  packet.append(kMemoryCommand);
  packet.append(kPreviewLabel);
  packet.append(entry);
  packet.append(kEtx);
  packet.append(kStx);
  packet.append(kWriteTextCommand);
  packet.append(kPreviewLabel);
  packet.append(p.encodedText);
  packet.append(kEtx);
  // The run sequence is the packet's last block: no ETX.
  packet.append(kStx);
  packet.append(kRunSequenceCommand);
  packet.append(kPreviewLabel);
  packet.append(kEot);
  transmitPacket(p);
  return true;
}

void sendTimeFormat(SignSession& e) {
  PacketBuffer& packet = e.protocol.packetBuffer;
  startPacket(packet, true);
  packet.append(kStx);
  packet.append(kTimeFormatCommand);
  packet.append(clockFormat(e.edit.settings));
  packet.append(kEot);
  transmitPacket(e.protocol);
}

bool sendActiveMessages(SignSession& e) {
  MessageStore& s = e.edit.store;
  const int last = countMessages(e.edit.profile);
  // One box for each kind of problem, naming the messages it concerns.
  e.reports.gather();

  int active[kMaxMessages];
  int count = 0;
  for (int i = 0; i <= last; ++i) {
    loadInTurn(e.edit, i);
    if (messageIsOn(s)) active[count++] = i;
  }
  buildMemoryAndRunFrames(e, count, active);

  // Messages behind the limit of the memory configuration are still sent;
  // behind the 86th there is no label, and buildTextFileBlock sends nothing.
  int sent = 0;
  for (int i = 0; i <= last; ++i) {
    loadInTurn(e.edit, i);
    if (!messageIsOn(s)) continue;
    if (sent == 0) startSendAll(e);
    buildTextFileBlock(e, sent++);
  }
  if (sent == 0) {
    // An empty text under label A: a number that has no files.
    clearBuffers(e.edit, false);
    startSendAll(e);
    s.currentMessage = last + 1;
    buildTextFileBlock(e, 0);
  }
  e.reports.tellGathered(e.edit.boxes);
  return finishSendAll(e);
}

}  // namespace orvex
