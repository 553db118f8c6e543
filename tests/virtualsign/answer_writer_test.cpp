#include "tools/virtualsign/answer_writer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace virtualsign {
namespace {

// A non-blocking pipe as the line, filled so that only `room` more bytes fit.
struct FullLine {
  int fds[2] = {-1, -1};
  std::size_t filled = 0;

  explicit FullLine(std::size_t room) {
    EXPECT_EQ(pipe2(fds, O_NONBLOCK), 0);
    const std::vector<std::uint8_t> filler(4096, 'x');
    for (;;) {
      const ssize_t put = ::write(fds[1], filler.data(), filler.size());
      if (put <= 0) break;
      filled += static_cast<std::size_t>(put);
    }
    // Reading `room` bytes back leaves exactly that much space.
    std::vector<std::uint8_t> drained(room);
    EXPECT_EQ(::read(fds[0], drained.data(), room), static_cast<ssize_t>(room));
    filled -= room;
  }
  ~FullLine() {
    close(fds[0]);
    close(fds[1]);
  }
  // Everything in the line after the filler.
  std::string readAfterFiller() {
    std::string all;
    char chunk[4096];
    for (ssize_t got; (got = ::read(fds[0], chunk, sizeof chunk)) > 0;) all.append(chunk, got);
    return all.substr(filled);
  }
};

TEST(AnswerWriter, APartlyTakenAnswerIsFinishedWhenTheLineTakesTheRest) {
  FullLine line(18);
  const std::string answer =
      "\x01"
      "000\x02"
      "E2416 0102\x03\x04xx";  // 19 bytes
  ASSERT_EQ(answer.size(), 19u);
  // The editor's side reads the filler a moment after the first 18 bytes went.
  std::thread reader([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    char chunk[65536];
    std::size_t left = line.filled;
    while (left > 0) {
      const ssize_t got = ::read(line.fds[0], chunk, left < sizeof chunk ? left : sizeof chunk);
      if (got > 0) left -= static_cast<std::size_t>(got);
    }
    line.filled = 0;
  });
  std::string error;
  const std::size_t written =
      writeWhole(line.fds[1], reinterpret_cast<const std::uint8_t*>(answer.data()), answer.size(),
                 2000, error);
  reader.join();
  EXPECT_EQ(written, answer.size());
  EXPECT_EQ(error, "");
  EXPECT_EQ(line.readAfterFiller(), answer);
}

TEST(AnswerWriter, ALineThatTakesNothingSaysSoAndNotAStaleReason) {
  FullLine line(0);
  errno = ENOENT;  // what an earlier call left behind
  std::string error;
  const std::uint8_t answer[3] = {1, 2, 3};
  EXPECT_EQ(writeWhole(line.fds[1], answer, sizeof answer, 50, error), 0u);
  EXPECT_EQ(error, "the line took nothing for 50 ms");
}

}  // namespace
}  // namespace virtualsign
