// How long the protocol code takes to build a send-all of a full folder (255
// message files, each loaded and encoded as the send-all does) and to encode
// one message already in the buffers.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "editor/protocol/packets.h"
#include "editor/protocol/text_encoder.h"
#include "editor/protocol/transmitter.h"
#include "editor/app/editor.h"
#include "editor/app/startup.h"
#include "editor/store/message_files.h"
#include "platform/clock.h"
#include "tests/support/test_folder.h"

namespace {

class SilentBoxes final : public platform::MessageBoxService {
 public:
  platform::BoxAnswer showBox(const char*, const char*, platform::BoxButtons,
                              platform::BoxIcon) override {
    return platform::BoxAnswer::Ok;
  }
};

class SilentProcess final : public platform::ProcessControl {
 public:
  void endProcess(int) override {}
};

// Counts what it is handed, so the figures show the building, not a copy.
class CountingTransmitter final : public orvex::Transmitter {
 public:
  bool transmit(const std::uint8_t*, int length) override {
    bytes += length;
    return true;
  }
  std::int64_t bytes = 0;
};

// A two-line sign speaking protocol 1 with the full font table.
// The shipped default sign (OV2416: 96 by 16 dots, two lines, 100 messages,
// the 24-hour clock) started as the editor starts, in a folder of its own.
struct BenchEditor {
  testing_support::TestFolder folder;
  SilentBoxes boxes;
  SilentProcess process;
  platform::SystemClock clock;
  orvex::Editor editor{boxes, process, clock};
  CountingTransmitter link;

  BenchEditor() {
    orvex::Editor& e = editor;
    testing_support::copyShippedData();
    if (!orvex::loadConfiguration(e.edit)) std::abort();
    orvex::configureSignProtocol(e.sign.protocol, e.edit.profile.protocol, e.edit.settings.comPort);
    e.sign.protocol.transmitter = &link;
  }
};

// A message of `length` characters in pages of four 20-character lines,
// each page in its own mode and speed, with a colour change every 7
// characters, flashing words and a time field on every page.
void writeMessage(orvex::MessageStore& s, int length) {
  for (int i = 0; i < length; ++i) {
    const int page = i / 84;
    const bool lineEnd = i % 21 == 20;
    s.text[i] = lineEnd ? orvex::kHardBreak : static_cast<std::uint8_t>('A' + i % 26);
    s.colorFlash[i] =
        static_cast<std::uint8_t>((i / 7) % 12 | ((i / 30) % 2 ? orvex::kFlashBit : 0));
    s.font[i] = static_cast<std::uint8_t>(1 + (i / 40) % 3);
    s.aspect[i] = static_cast<std::uint8_t>((i / 50) % 2);
    s.fieldMark[i] = i % 84 >= 3 && i % 84 < 8 ? orvex::kTimeFieldMark : orvex::kPlainCharacter;
    s.pageMode[i] = static_cast<std::uint8_t>((page * 5) % 26);
    s.pageSpeed[i] = static_cast<std::uint8_t>(page % 6);
    s.lineJustify[i] = static_cast<std::uint8_t>((i / 21) % 2);
  }
  s.text[length] = 0;
  s.length = length;
}

// A folder of 255 saved messages of `range(0)` characters each.
std::unique_ptr<BenchEditor> fullFolder(const benchmark::State& state) {
  auto bench = std::make_unique<BenchEditor>();
  orvex::Editor& e = bench->editor;
  for (int n = 0; n < orvex::kMaxMessages; ++n) {
    orvex::clearBuffers(e.edit, true);
    writeMessage(e.edit.store, static_cast<int>(state.range(0)));
    orvex::saveMessageText(e.edit, n);
  }
  return bench;
}

// Every message of the folder loaded from its files and encoded into its
// text-file block, as the send-all does for each message it sends.
void encodeEveryMessageOfAFullFolder(benchmark::State& state) {
  auto bench = fullFolder(state);
  orvex::Editor& e = bench->editor;
  orvex::TextFileBlock block;
  std::int64_t bytes = 0;
  for (auto _ : state) {
    for (int n = 0; n < orvex::kMaxMessages; ++n) {
      orvex::encodeTextFileBlock(e.sign, n, 'A', block);
      bytes += block.size();
    }
  }
  state.SetItemsProcessed(state.iterations() * orvex::kMaxMessages);
  state.SetBytesProcessed(bytes);
}
BENCHMARK(encodeEveryMessageOfAFullFolder)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

// The whole send-all of the full folder: every file is loaded to count the
// active messages and again to visit them; the first 86 (one per file
// label) are also loaded and encoded twice, for their memory entry and for
// their text-file block. With 1000-character messages the packet is above
// 65535 bytes and is refused after it is built.
void sendAllOfAFullFolder(benchmark::State& state) {
  auto bench = fullFolder(state);
  orvex::Editor& e = bench->editor;
  for (auto _ : state) orvex::sendActiveMessages(e.sign);
  state.SetItemsProcessed(state.iterations() * orvex::kMaxMessages);
  state.counters["packet_bytes"] = static_cast<double>(e.sign.protocol.packetBuffer.size());
}
BENCHMARK(sendAllOfAFullFolder)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

// The encoder alone on a message already in the buffers.
void encodeOneBody(benchmark::State& state) {
  auto bench = std::make_unique<BenchEditor>();
  orvex::Editor& e = bench->editor;
  orvex::clearBuffers(e.edit, true);
  writeMessage(e.edit.store, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    orvex::resetEncoder(e.sign.protocol);
    orvex::encodeBody(e.sign);
    benchmark::DoNotOptimize(e.sign.protocol.encodedText.data());
  }
  state.SetBytesProcessed(state.iterations() * e.sign.protocol.encodedText.size());
}
BENCHMARK(encodeOneBody)->Arg(200)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
