// What virtualsign reads from the line: the input is the byte stream, fed
// to the sign one byte at a time as the line delivers it; every packet it
// completes is checked, carried out and written up as the transcript and
// the JSON state are.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "tools/virtualsign/sign_session.h"
#include "tools/virtualsign/state_json.h"
#include "tools/virtualsign/transcript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  virtualsign::SignSession session(std::vector<std::uint8_t>{0x01, '0', '0', '0', 0x02, 'E'});
  auto writeUp = [](const virtualsign::PacketReport& report) {
    virtualsign::transcriptEntry(report);
    virtualsign::packetSummary(report);
  };
  for (std::size_t i = 0; i < size; ++i)
    if (auto report = session.receive(data[i])) writeUp(*report);
  if (auto report = session.finishPending()) writeUp(*report);
  virtualsign::stateJson(session.state()).dump();
  return 0;
}
