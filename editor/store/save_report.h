#pragma once
// A save of the buffers that says when it fails: one "File error" box with
// the file's name, the reason the system gave, and what the user's text
// becomes.

namespace orvex {

struct EditSession;

// Saves the buffers as the text (or the header) of message `number`. On
// failure shows the box, ending with `afterwards`, and returns false.
bool saveOrReport(EditSession& session, int number, bool header, const char* afterwards);

}  // namespace orvex
