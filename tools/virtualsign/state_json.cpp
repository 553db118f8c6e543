#include "tools/virtualsign/state_json.h"

#include "tools/virtualsign/spelled_text.h"

namespace virtualsign {
namespace {

using nlohmann::json;

json lastPacketJson(const SignState& state) {
  if (state.packetsReceived == 0) return nullptr;
  return {{"number", state.packetsReceived},
          {"kind", packetKindName(state.lastKind)},
          {"accepted", state.lastAccepted},
          {"reason", state.lastReason}};
}

json memoryJson(const SignState& state) {
  if (!state.memoryConfigured) return nullptr;
  json entries = json::array();
  for (const MemoryEntry& entry : state.memory) {
    entries.push_back({{"label", std::string(1, entry.label)}, {"size", entry.size}});
  }
  return entries;
}

json textFilesJson(const SignState& state) {
  json files = json::object();
  for (std::size_t i = 0; i < kFileLabelCount; ++i) {
    const TextFile& file = state.files[i];
    if (!file.present) continue;
    const MemoryEntry* entry = findMemoryEntry(state, kFileLabels[i]);
    files[std::string(1, kFileLabels[i])] = {
        {"length", file.text.size()},
        {"hex", hexBytes(file.text)},
        {"text", readableBytes(file.text)},
        {"reads", spelledText(file.text)},
        {"configuredSize", entry ? json(entry->size) : json(nullptr)}};
  }
  return files;
}

json runSequenceJson(const SignState& state) {
  if (!state.runSequenceSet) return nullptr;
  json labels = json::array();
  for (char label : state.runSequence) labels.push_back(std::string(1, label));
  return labels;
}

json clockJson(const SignState& state) {
  json time = state.timeSet ? json{{"hour", state.hour}, {"minute", state.minute}} : json(nullptr);
  json date = state.dateSet ? json{{"month", state.month}, {"day", state.day}, {"year", state.year}}
                            : json(nullptr);
  json format = state.timeFormat ? json(std::string(1, state.timeFormat)) : json(nullptr);
  return {{"time", time}, {"date", date}, {"format", format}};
}

}  // namespace

json stateJson(const SignState& state) {
  return {{"packets",
           {{"received", state.packetsReceived},
            {"accepted", state.packetsAccepted},
            {"rejected", state.packetsRejected},
            {"signatureQueries", state.signatureQueries}}},
          {"lastPacket", lastPacketJson(state)},
          {"memoryConfiguration", memoryJson(state)},
          {"textFiles", textFilesJson(state)},
          {"runSequence", runSequenceJson(state)},
          {"clock", clockJson(state)}};
}

}  // namespace virtualsign
