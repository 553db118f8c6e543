#pragma once
// File > Export and File > Import: every message of the working folder as
// one readable document, the one signtool export writes and signtool import
// reads (folder_document.h), through the desktop's file chooser. Export
// saves the message on screen first and shows it again afterwards; import
// checks the whole document against the sign, asks before it replaces the
// folder's messages, replaces them in one step and shows message 1.
namespace orvex {

struct EditorScreen;

void exportMessages(EditorScreen& screen);
void importMessages(EditorScreen& screen);

}  // namespace orvex
