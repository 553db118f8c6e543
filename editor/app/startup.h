#pragma once
// The editor's start-up up to its windows, in the order the editor runs it.
// The editor's main, signtool, the tests and the benchmarks all start an
// editing session through these steps, so what the preview and the sign get
// is made the same way everywhere:
//
//   loadConfiguration   Editor.ini and the profile, time and date samples,
//                       the language, the layout metrics
//   startSignProtocol   (editor/protocol/sign_startup.h) the sign link and
//                       the query of the sign, for programs that send
//   preparePreview      zoom, colour cycle, pictures, sign fonts
//   loadPanels          the templates of the bars and panels
//   startEditing        (editor/store/message_list.h) message 0 shown, or
//                       openMessage for another one
#include <cstdint>

namespace orvex {

struct EditSession;
struct Editor;

// Reads ./Editor.ini and the display profile it names, builds the time and
// date samples, chooses the language from the country letter and fixes the
// layout metrics; then removes what a save interrupted by a crash left in
// the working folder. False after the fatal box of a settings error.
bool loadConfiguration(EditSession& session);

// What the preview needs before its first paint: the dot metrics of
// `zoomIndex`, the colour cycle of the profile's protocol, the animation
// pictures of the profile's set from `resourceFolder` and the sign fonts.
// When any font file could not be opened or held records it could not read,
// one "File error" box says so ("Cannot open font file", then which file and
// record).
void preparePreview(EditSession& session, std::int32_t zoomIndex, const char* resourceFolder);

// Reads the templates of the bars and panels from `resourceFolder`/panels.
// When a file cannot be read or holds a broken panel, one "File error" box
// names each problem; the panels it left out are missing from the windows.
void loadPanels(Editor& editor, const char* resourceFolder);

}  // namespace orvex
