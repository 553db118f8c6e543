#include "tools/virtualsign/sign_loop.h"

#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>

#include "tools/common/tool_status.h"
#include "tools/virtualsign/answer_writer.h"
#include "tools/virtualsign/line_settings.h"
#include "tools/virtualsign/pseudo_terminal.h"
#include "tools/virtualsign/sign_session.h"
#include "tools/virtualsign/state_json.h"
#include "tools/virtualsign/transcript.h"

namespace virtualsign {
namespace {

// How long the sign waits for the line to take more of an answer: the
// editor reads the answer well within it, or has given up on it.
constexpr int kAnswerWaitMs = 2000;

class SignProgram {
 public:
  SignProgram(const Options& options, int master, const StateListener& listener)
      : options_(options), master_(master), session_(options.queryAnswer), listener_(listener) {}
  ~SignProgram() {
    if (transcript_) std::fclose(transcript_);
    if (raw_) std::fclose(raw_);
  }

  bool openFiles(std::string& error) {
    if (!options_.transcriptPath.empty() &&
        !(transcript_ = std::fopen(options_.transcriptPath.c_str(), "ab"))) {
      error = "cannot open " + options_.transcriptPath + ": " + std::strerror(errno);
      return false;
    }
    if (!options_.rawPath.empty() && !(raw_ = std::fopen(options_.rawPath.c_str(), "wb"))) {
      error = "cannot open " + options_.rawPath + ": " + std::strerror(errno);
      return false;
    }
    readLineSettings(master_, line_);
    writeState();
    return true;
  }

  // Takes what the line brought; false once the packet limit is reached.
  bool receive(const std::uint8_t* bytes, std::size_t count) {
    noteLineSettings();
    std::size_t used = 0;
    bool goOn = true;
    while (used < count && goOn) {
      std::optional<PacketReport> report = session_.receive(bytes[used++]);
      if (report) goOn = handle(*report);
    }
    if (raw_) {
      std::fwrite(bytes, 1, used, raw_);
      std::fflush(raw_);
    }
    return goOn;
  }

  // The line went quiet, or the sign stops: a packet in progress is cut off.
  bool finishPending() {
    std::optional<PacketReport> report = session_.finishPending();
    return report ? handle(*report) : true;
  }

  bool pending() const { return session_.pending(); }
  bool answeredLastPacket() const { return answeredLastPacket_; }

 private:
  bool handle(const PacketReport& report) {
    answeredLastPacket_ = !report.answer.empty();
    if (answeredLastPacket_) writeAnswer(report.answer);
    if (transcript_) {
      std::string entry = transcriptEntry(report);
      std::fwrite(entry.data(), 1, entry.size(), transcript_);
      std::fflush(transcript_);
    }
    std::printf("%s\n", packetSummary(report).c_str());
    std::fflush(stdout);
    if (!report.packet.accepted) {
      std::fprintf(stderr, "virtualsign: packet %d rejected: %s\n", report.number,
                   report.packet.reason.c_str());
    }
    writeState();
    if (listener_) listener_(session_.state());
    return options_.packetLimit == 0 || report.number < options_.packetLimit;
  }

  void writeAnswer(const std::vector<std::uint8_t>& answer) {
    std::string error;
    const std::size_t written =
        writeWhole(master_, answer.data(), answer.size(), kAnswerWaitMs, error);
    if (written != answer.size()) {
      std::fprintf(stderr, "virtualsign: answer not written whole (%zu of %zu bytes): %s\n",
                   written, answer.size(), error.c_str());
    }
  }

  // The far end sets the line before it sends, so a look at each arrival
  // sees every change before the bytes sent over the new line.
  void noteLineSettings() {
    LineSettings now;
    if (!readLineSettings(master_, now) || now == line_) return;
    line_ = now;
    if (!transcript_) return;
    const std::string entry = lineSettingsEntry(now);
    std::fwrite(entry.data(), 1, entry.size(), transcript_);
    std::fflush(transcript_);
  }

  // Written beside and renamed into place, so a reader never sees half a file.
  void writeState() {
    if (options_.statePath.empty()) return;
    std::string temporary = options_.statePath + ".tmp";
    {
      std::ofstream file(temporary, std::ios::trunc);
      file << stateJson(session_.state()).dump(2) << "\n";
      if (!file) {
        std::fprintf(stderr, "virtualsign: cannot write %s\n", temporary.c_str());
        return;
      }
    }
    if (std::rename(temporary.c_str(), options_.statePath.c_str()) != 0) {
      std::fprintf(stderr, "virtualsign: cannot rename %s: %s\n", temporary.c_str(),
                   std::strerror(errno));
    }
  }

  const Options& options_;
  int master_;
  SignSession session_;
  std::FILE* transcript_ = nullptr;
  std::FILE* raw_ = nullptr;
  bool answeredLastPacket_ = false;
  LineSettings line_;  // as last seen; changes are written to the transcript
  const StateListener& listener_;
};

sigset_t stopSignalSet() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGINT);
  return signals;
}

// A master that closes takes with it what the slave has not read yet, so an
// answer to the last packet is left time to be read (the editor collects it
// two seconds after its query). A stop signal ends the wait.
void waitForAnswerToBeRead(const PseudoTerminal& terminal, int stop) {
  constexpr int kStepMilliseconds = 20;
  constexpr int kDeliveryMilliseconds = 100;  // the answer reaches the slave's queue
  constexpr int kLongestMilliseconds = 5000;
  for (int waited = 0; waited < kLongestMilliseconds; waited += kStepMilliseconds) {
    if (waited >= kDeliveryMilliseconds && terminal.unreadBytes() == 0) return;
    pollfd watched{stop, POLLIN, 0};
    if (poll(&watched, 1, kStepMilliseconds) > 0) return;
  }
}

// The sender looks at its transmit queue after every byte; a master that
// closes at once after the last packet makes that last look fail on the
// slave (EIO), and a send that arrived whole would be reported as broken.
// The line stays open a moment longer. A stop signal ends the wait.
void lingerForSender(int stop) {
  constexpr int kLingerMilliseconds = 300;
  pollfd watched{stop, POLLIN, 0};
  poll(&watched, 1, kLingerMilliseconds);
}

}  // namespace

bool blockStopSignals() {
  const sigset_t signals = stopSignalSet();
  return pthread_sigmask(SIG_BLOCK, &signals, nullptr) == 0;
}

int runSign(const Options& options, const StateListener& listener) {
  // A reader of standard output that goes away (a pipe closed early) must
  // not end the sign; its progress lines are then lost, nothing else.
  signal(SIGPIPE, SIG_IGN);
  // SIGTERM and SIGINT arrive as readable data on a descriptor beside the
  // line; blockStopSignals has kept them from ending the program.
  const sigset_t signals = stopSignalSet();
  int stop = signalfd(-1, &signals, SFD_CLOEXEC);
  if (stop < 0) {
    std::fprintf(stderr, "virtualsign: signalfd: %s\n", std::strerror(errno));
    return signtool::kFailure;
  }
  PseudoTerminal terminal;
  std::string error;
  if (!terminal.open(error)) {
    std::fprintf(stderr, "virtualsign: %s\n", error.c_str());
    return signtool::kFailure;
  }
  SignProgram sign(options, terminal.master(), listener);
  if (!sign.openFiles(error)) {
    std::fprintf(stderr, "virtualsign: %s\n", error.c_str());
    return signtool::kFailure;
  }
  if (!options.linkPath.empty() && !linkDevice(terminal.devicePath(), options.linkPath, error)) {
    std::fprintf(stderr, "virtualsign: %s\n", error.c_str());
    return signtool::kFailure;
  }
  std::printf("%s\n", terminal.devicePath().c_str());
  std::fflush(stdout);

  int status = signtool::kOk;
  bool goOn = true;
  while (goOn) {
    pollfd watched[2] = {{terminal.master(), POLLIN, 0}, {stop, POLLIN, 0}};
    int ready = poll(watched, 2, sign.pending() ? options.quietMilliseconds : -1);
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) {
      std::fprintf(stderr, "virtualsign: poll: %s\n", std::strerror(errno));
      status = signtool::kFailure;
      break;
    }
    if (ready == 0) {
      goOn = sign.finishPending();
      continue;
    }
    if (watched[1].revents & POLLIN) break;
    if (watched[0].revents & (POLLIN | POLLHUP | POLLERR)) {
      std::uint8_t bytes[4096];
      ssize_t count = ::read(terminal.master(), bytes, sizeof bytes);
      if (count > 0) {
        goOn = sign.receive(bytes, static_cast<std::size_t>(count));
      } else if (count < 0 && errno != EAGAIN && errno != EINTR) {
        std::fprintf(stderr, "virtualsign: read %s: %s\n", terminal.devicePath().c_str(),
                     std::strerror(errno));
        status = signtool::kFailure;
        break;
      }
    }
  }
  if (goOn) {
    sign.finishPending();
  } else if (sign.answeredLastPacket()) {
    waitForAnswerToBeRead(terminal, stop);
  } else {
    lingerForSender(stop);
  }
  if (!options.linkPath.empty()) unlinkDevice(terminal.devicePath(), options.linkPath);
  close(stop);
  return status;
}

}  // namespace virtualsign
