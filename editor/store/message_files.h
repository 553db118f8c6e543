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

struct EditSession;

constexpr int kFileNameSize = 16;

void textFileName(const EditSession& session, int number, char (&name)[kFileNameSize]);
void headerFileName(const EditSession& session, int number, char (&name)[kFileNameSize]);

// Each save replaces the file whole and atomically; it returns false (and
// leaves the previous file as it was) when the file could not be written.
bool saveMessageText(EditSession& session, int number);
bool saveMessageHeader(EditSession& session, int number);

void loadMessage(EditSession& session, int number);
void loadMessageHeader(EditSession& session, int number);
int readHeaderLength(const EditSession& session, int number);
int deleteHeaderFile(const EditSession& session, int number);
int countMessages(const EditSession& session);
int removeMessage(EditSession& session, int number);

// Removes what an interrupted save of a message or INI file left in the
// working folder. Run at start-up.
void removeInterruptedSaves();

}  // namespace orvex
