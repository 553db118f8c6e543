#pragma once
// One command that walks many messages (a send-all of a hundred long
// messages) would show the same box for each of them, some twice, since a
// message is encoded once for its size and once for its block. While a send
// builds its packet the reports are gathered instead, and each is told once
// at the end, naming the messages:
//
//   one message      Error # 5  "Too many characters in message " 12
//   several          Error # 5  "Too many characters in message \nMessages 1-86, 90"
//                    (an en dash joins a run)
//
// Outside a send every report is shown at once, as before.
#include <bitset>

#include "editor/store/message_store.h"

namespace orvex {

class Boxes;

class MessageReports {
 public:
  // Gathers the reports from now until tellGathered.
  void gather();
  // Shows each gathered report once and stops gathering.
  void tellGathered(Boxes& boxes);

  // The message being encoded, which a full working buffer is reported for.
  int encoding = -1;

  // Message n's file is larger than the sign's files (error 5 with n).
  void fileTooLarge(Boxes& boxes, int n);
  // The encoding of the message being encoded stopped at the working
  // buffer's limit; `size` bytes were written (error 5, "Working buffer").
  void workingBufferFull(Boxes& boxes, int size);

 private:
  bool gathering_ = false;
  std::bitset<kMaxMessages> tooLarge_;
  std::bitset<kMaxMessages> bufferFull_;
  int firstTooLarge_ = -1;
  int firstBufferSize_ = 0;
};

}  // namespace orvex
