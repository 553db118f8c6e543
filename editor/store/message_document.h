#pragma once
// The messages of a working folder as one JSON document, for the export and
// import of the editor and of signtool:
//
//   {"format": "orvex-messages", "version": 2, "display": "OV2416",
//    "messages": [{"number": 1, "on": true,
//                  "text": {"length": 9,
//                           "runs": [{"text": "OPEN\nDAILY", "color": 2, "colorName": "Green",
//                                     "flash": false, "font": 1, "fontName": "7",
//                                     "aspect": 0, "aspectName": "normal", "field": 0}],
//                           "lines": [{"mode": 2, "modeName": "Hold", "speed": 3,
//                                      "speedName": "Normal", "justify": 0, "anim": 0}, ...],
//                           "rest": {...}},
//                  "header": null}]}
//
// "runs" are the characters with the same attributes one after the other,
// their text as run_text.h writes it ("codes" beside it when the text cannot
// tell the codes apart); the names stand beside the numbers for the reader,
// the numbers are what import takes. Version 1 numbered the messages from 0
// and listed each character ("characters": [{"code": 72, "color": 2, ...}]);
// import reads either form. "lines" are the line records of the message
// file, one per line start; "rest" keeps, in hexadecimal, what the file
// holds behind the text and behind the recorded lines, so that import
// writes back the very bytes that export read.
#include <nlohmann/json.hpp>
#include <string>

namespace orvex {

struct EditSession;

// The part the buffers hold (a text, or a header when `header`) as JSON.
nlohmann::ordered_json partDocument(const EditSession& session, bool header);

// Checks a part against the profile; empty when it is good, else what is
// wrong, e.g. "characters[3].color: 12 is not a colour of this sign".
std::string checkPart(const EditSession& session, const nlohmann::ordered_json& part, bool header);

// Puts a checked part into the buffers (emptied first) so that the editor's
// save writes the file it came from.
void fillPart(EditSession& session, const nlohmann::ordered_json& part, bool header);

}  // namespace orvex
