#pragma once
// Giving messages other numbers by their files, as one step: a message and
// the ones between it and its new number change places in the list, every
// file copied byte for byte. The new files are written into a staging
// folder first and take their places together (StagedImport), so a file
// that cannot be read or written, or a folder that stands in the way,
// leaves every message where it was, with one box that says why. Nothing
// goes through the buffers: the message being edited stays as it is.
#include "editor/store/message_files.h"

namespace orvex {

struct EditSession;

// One message file as it stood on the disk.
struct KeptFile {
  // Every logical byte may be stored as two; the reader of message files
  // looks at no more than this.
  unsigned char bytes[2 * kTextFileSize + 1];
  long size = -1;  // -1: there was no such file
};

// A message's text file and header file as they stood.
struct KeptMessage {
  KeptFile text;
  KeptFile header;
};

// No files: as `filesOfFrom` below, the number `to` goes from the list.
extern const KeptMessage kNoFiles;

// Reads the files of message `number` into `kept`. A text file that is
// missing or cannot be read, or a header file that exists and cannot be
// read, is reported (one box ending in `afterwards`) and false returned.
bool keepMessage(EditSession& session, int number, KeptMessage& kept, const char* afterwards);

// Message `from` takes the number `to`, and the messages from `to` up to
// the one before `from` (or down to the one after it) move by one number
// towards the place it left, as one step. `filesOfFrom`, when given, are
// the files that message `from` is taken from instead of its number's own:
// a message put back at `to` from behind the last one, or (with no files in
// them) none, so that number `to` goes. False after one box ending in
// `afterwards`.
bool renumberMessages(EditSession& session, int from, int to, const KeptMessage* filesOfFrom,
                      const char* afterwards);

}  // namespace orvex
