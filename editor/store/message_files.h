#pragma once
// Message files: one text file ("msg"/"dms" + number) and, for a message with
// a header, one header file ("msh"/"dmh" + number) in the working folder.
//
// Text file, logical content (before the text-mode translation that stores
// byte 10 as 13 10): "1.a1", the four 256-byte line records, three count
// digits, then the five 1500-byte arrays text, colorFlash, font, aspect,
// fieldMark. The header file has the same shape with 8-byte records and
// 255-byte arrays.

namespace orvex {

struct DisplayProfile;
struct EditSession;
struct MessageStore;

constexpr int kFileNameSize = 16;
// Bytes of a text file before the text-mode translation; a header file has
// fewer. On the disk each byte takes one or two.
constexpr int kTextFileSize = 8531;

void textFileName(const DisplayProfile& profile, int number, char (&name)[kFileNameSize]);
void headerFileName(const DisplayProfile& profile, int number, char (&name)[kFileNameSize]);

// Each save replaces the file whole and atomically; it returns false (and
// leaves the previous file as it was) when the file could not be written.
bool saveMessageText(EditSession& session, int number);
bool saveMessageHeader(EditSession& session, int number);

// A missing file is an empty text or no header. A file that exists but
// cannot be read is a failure: the load returns false, store.unread names
// the file and the system's reason, and the buffers hold an empty message in
// its place that no save writes over the file until the user changes it.
bool loadMessage(EditSession& editor, int number);
bool loadMessageHeader(EditSession& editor, int number);
// The four line records of the text (or the header) of message `number` as
// the file holds them, into the buffers' records, without the regrouping by
// page that a load does; the rest of the buffers is left as it is. Nothing
// changes for a file that is missing or cannot be read.
void readStoredLineRecords(EditSession& session, int number, bool header);
int readHeaderLength(const DisplayProfile& profile, int number);
// False, with errno set, when the header file exists and the system would
// not remove it. While the buffers are the empty stand-in for that header,
// the file is kept and the result is true.
bool deleteHeaderFile(const EditSession& editor, int number);
// Counts every text file that exists, also one that cannot be read.
int countMessages(const DisplayProfile& profile);

// Whether the buffers still hold, unchanged, the empty message that a load
// put in place of a file it could not read.
bool holdsUnreadStandIn(const MessageStore& store);

// Removes what an interrupted save of a message or INI file left in the
// working folder, by a program that has ended since; a save that another
// program is making at this moment keeps its file. Run at start-up.
void removeInterruptedSaves();

}  // namespace orvex
