#include "editor/store/message_document.h"

#include <cstdio>

#include "editor/config/attribute_names.h"
#include "editor/store/edit_session.h"
#include "editor/store/run_text.h"

namespace orvex {
namespace {

using json = nlohmann::ordered_json;

constexpr int kHeaderSlots = kMaxHeaderLength;  // array slots of a header file
constexpr int kFontSlots = 10;
constexpr int kAspects = 5;
constexpr int kJustifications = 2;

int slotsOf(bool header) { return header ? kHeaderSlots : kSlots; }
int recordSlotsOf(bool header) { return header ? kHeaderRecordSlots : kOnOffSlot; }
int capacityOf(bool header) { return header ? kHeaderSlots : kSlots - 1; }

// The line starts of the text: 0, and every break from position 1 on.
std::vector<int> lineStarts(const MessageStore& s) {
  std::vector<int> starts;
  for (int p = 0; p < s.length; ++p)
    if (p == 0 || isBreak(s.text[p])) starts.push_back(p);
  return starts;
}

// Bytes from..to as hexadecimal; a run of one value up to the end is
// written once behind a "*": "4142*00" is 41 42 and zeros to the end.
std::string hexOf(const std::uint8_t* bytes, int from, int to) {
  int runStart = to;
  while (runStart > from && bytes[runStart - 1] == bytes[to - 1]) --runStart;
  std::string text;
  char pair[3];
  for (int i = from; i < runStart; ++i) {
    std::snprintf(pair, sizeof pair, "%02X", bytes[i]);
    text += pair;
  }
  if (runStart < to) {
    std::snprintf(pair, sizeof pair, "%02X", bytes[to - 1]);
    text += std::string("*") + pair;
  }
  return text;
}

bool hexPair(const std::string& text, std::size_t at, std::uint8_t& value) {
  auto digit = [](char c) {
    return c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
  };
  if (at + 1 >= text.size() || digit(text[at]) < 0 || digit(text[at + 1]) < 0) return false;
  value = static_cast<std::uint8_t>(digit(text[at]) * 16 + digit(text[at + 1]));
  return true;
}

// Reads hexOf's form into the `room` bytes at out; false when it is not of
// that form or does not fit.
bool readHex(const std::string& text, std::uint8_t* out, int room) {
  const std::size_t star = text.find('*');
  const std::string bytes = text.substr(0, star);
  if (bytes.size() % 2 != 0 || static_cast<int>(bytes.size() / 2) > room) return false;
  for (std::size_t i = 0; i < bytes.size(); i += 2)
    if (!hexPair(bytes, i, out[i / 2])) return false;
  if (star == std::string::npos) return true;
  std::uint8_t fill = 0;
  if (text.size() != star + 3 || !hexPair(text, star + 1, fill)) return false;
  for (int i = static_cast<int>(bytes.size() / 2); i < room; ++i) out[i] = fill;
  return true;
}

// The five character arrays and the four line records of a message file,
// in the order of kCharacterArrays and kRecords.
template <typename Store>
auto characterArray(Store& s, int which) {
  decltype(&s.text[0]) arrays[] = {s.text, s.colorFlash, s.font, s.aspect, s.fieldMark};
  return arrays[which];
}
template <typename Store>
auto recordArray(Store& s, int which) {
  decltype(&s.lineAnimRecord[0]) records[] = {s.lineAnimRecord, s.lineModeRecord, s.lineSpeedRecord,
                                              s.lineJustifyRecord};
  return records[which];
}
constexpr const char* kCharacterArrays[] = {"text", "colorFlash", "font", "aspect", "fieldMark"};
constexpr const char* kRecords[] = {"anim", "mode", "speed", "justify"};

bool isFieldMark(int mark) {
  return mark == kPlainCharacter || mark == kTimeFieldMark ||
         mark == kDateFieldMark || mark == kBreakBeforeAnimation ||
         mark == kAnimationMark || mark == kBreakAfterAnimation;
}

// A whole number of `object`[key] from `lowest` to `highest`; otherwise
// says what is wrong into `problem`.
bool number(const json& object, const char* key, int lowest, int highest, const std::string& where,
            int& value, std::string& problem) {
  if (!object.is_object() || !object.contains(key) || !object[key].is_number_integer()) {
    problem = where + "." + key + ": a whole number is missing";
    return false;
  }
  const long long v = object[key].get<long long>();
  if (v < lowest || v > highest) {
    problem = where + "." + key + ": " + std::to_string(v) + " is not " + std::to_string(lowest) +
              " to " + std::to_string(highest);
    return false;
  }
  value = static_cast<int>(v);
  return true;
}

constexpr const char* kAspectNames[kAspects] = {"normal", "wide", "double wide", "wide double wide",
                                                "shadow"};

// Whether the characters at p and q carry the same attributes.
bool sameAttributes(const MessageStore& s, int p, int q) {
  return s.colorFlash[p] == s.colorFlash[q] && s.font[p] == s.font[q] &&
         s.aspect[p] == s.aspect[q] && s.fieldMark[p] == s.fieldMark[q];
}

// The text as runs of characters with the same attributes: the run's text,
// then each attribute by its number and, where the sign has one, its name.
json runsOf(const EditSession& e) {
  const MessageStore& s = e.store;
  const std::vector<NamedValue> colours = colourNames(e.settings);
  const std::vector<NamedValue> sizes = sizeNames(e.profile);
  json runs = json::array();
  for (int start = 0; start < s.length;) {
    int end = start + 1;
    while (end < s.length && sameAttributes(s, start, end)) ++end;
    const std::vector<std::uint8_t> codes(s.text + start, s.text + end);
    json run = {{"text", runText(codes)}};
    std::vector<std::uint8_t> read;
    // A code the text cannot tell apart stays as the codes themselves.
    if (!codesOfRunText(run["text"].get<std::string>(), read) || read != codes)
      run["codes"] = codes;
    const int colour = s.colorFlash[start] & kColorBits;
    run["color"] = colour;
    run["colorName"] = nameOf(colours, colour);
    run["flash"] = (s.colorFlash[start] & kFlashBit) != 0;
    run["font"] = s.font[start];
    run["fontName"] = nameOf(sizes, s.font[start]);
    run["aspect"] = s.aspect[start];
    run["aspectName"] = s.aspect[start] < kAspects ? kAspectNames[s.aspect[start]] : "?";
    run["field"] = s.fieldMark[start];
    runs.push_back(run);
    start = end;
  }
  return runs;
}

// The runs of a part as one entry per character, the form the checks and
// the buffers take; false with a problem when a run is not of its form.
bool charactersOfRuns(const json& runs, json& characters, std::string& problem) {
  characters = json::array();
  if (!runs.is_array()) {
    problem = "runs: a list is wanted";
    return false;
  }
  for (std::size_t r = 0; r < runs.size(); ++r) {
    const json& run = runs[r];
    const std::string where = "runs[" + std::to_string(r) + "]";
    std::vector<std::uint8_t> codes;
    if (run.is_object() && run.contains("codes")) {
      if (!run["codes"].is_array() || run["codes"].empty()) {
        problem = where + ".codes: a list of character codes is wanted";
        return false;
      }
      for (const json& code : run["codes"]) {
        if (!code.is_number_integer() || code.get<int>() < 1 || code.get<int>() > 255) {
          problem = where + ".codes: character codes are 1 to 255";
          return false;
        }
        codes.push_back(code.get<std::uint8_t>());
      }
    } else if (!run.is_object() || !run.contains("text") || !run["text"].is_string() ||
               !codesOfRunText(run["text"].get<std::string>(), codes) || codes.empty()) {
      problem = where + ".text: the characters of the sign are wanted";
      return false;
    }
    for (std::uint8_t code : codes) {
      json c = {{"code", code}};
      for (const char* key : {"color", "flash", "font", "aspect", "field"})
        if (run.contains(key)) c[key] = run[key];
      characters.push_back(c);
    }
  }
  return true;
}

// A part as the checks and the buffers take it: its characters one by one,
// from its runs (or as a document of version 1 lists them).
json expanded(const json& part, std::string& problem) {
  if (!part.is_object() || !part.contains("runs")) return part;
  json characters;
  if (!charactersOfRuns(part["runs"], characters, problem)) return json();
  json flat = part;
  flat.erase("runs");
  flat["characters"] = characters;
  return flat;
}

}  // namespace

json partDocument(const EditSession& e, bool header) {
  const MessageStore& s = e.store;
  json part;
  part["length"] = s.length;
  part["runs"] = runsOf(e);
  const std::vector<int> starts = lineStarts(s);
  const int recorded = std::min<int>(static_cast<int>(starts.size()), recordSlotsOf(header));
  const std::vector<NamedValue> speeds = speedNames(e.profile);
  json lines = json::array();
  for (int k = 0; k < recorded; ++k) {
    const int mode = s.lineModeRecord[k];
    lines.push_back({{"mode", mode},
                     {"modeName", mode < kModeCount ? modeName(mode) : "?"},
                     {"speed", s.lineSpeedRecord[k]},
                     {"speedName", nameOf(speeds, s.lineSpeedRecord[k])},
                     {"justify", s.lineJustifyRecord[k]},
                     {"anim", s.lineAnimRecord[k]}});
  }
  part["lines"] = lines;
  json rest = json::object();
  for (int a = 0; a < 5; ++a)
    rest[kCharacterArrays[a]] = hexOf(characterArray(s, a), s.length, slotsOf(header));
  for (int r = 0; r < 4; ++r)
    rest[std::string("lines.") + kRecords[r]] =
        hexOf(recordArray(s, r), recorded, recordSlotsOf(header));
  part["rest"] = rest;
  return part;
}

std::string checkPart(const EditSession& e, const json& given, bool header) {
  std::string problem;
  const json part = expanded(given, problem);
  if (!problem.empty()) return problem;
  int length = 0;
  if (!number(part, "length", 0, capacityOf(header), header ? "header" : "text", length, problem))
    return problem;
  if (!part.contains("characters") || !part["characters"].is_array() ||
      static_cast<int>(part["characters"].size()) != length)
    return "characters: " + std::to_string(length) + " characters are wanted";
  for (int p = 0; p < length; ++p) {
    const json& c = part["characters"][static_cast<std::size_t>(p)];
    const std::string where = "characters[" + std::to_string(p) + "]";
    int value = 0;
    if (!number(c, "code", 1, 255, where, value, problem) ||
        !number(c, "color", 0, kColorCount - 1, where, value, problem))
      return problem;
    if (!e.profile.colorEnabled[value])
      return where + ".color: " + std::to_string(value) + " is not a colour of this sign";
    if (!number(c, "font", 0, kFontSlots - 1, where, value, problem) ||
        !number(c, "aspect", 0, kAspects - 1, where, value, problem) ||
        !number(c, "field", 0, 255, where, value, problem))
      return problem;
    if (!isFieldMark(value))
      return where + ".field: " + std::to_string(value) + " is no field mark";
    if (!c.contains("flash") || !c["flash"].is_boolean())
      return where + ".flash: true or false is missing";
  }
  if (!part.contains("lines") || !part["lines"].is_array() ||
      static_cast<int>(part["lines"].size()) > recordSlotsOf(header))
    return "lines: at most " + std::to_string(recordSlotsOf(header)) + " line records";
  for (std::size_t k = 0; k < part["lines"].size(); ++k) {
    const json& l = part["lines"][k];
    const std::string where = "lines[" + std::to_string(k) + "]";
    int mode = 0, value = 0;
    if (!number(l, "mode", 0, kModeCount - 1, where, mode, problem) ||
        !number(l, "speed", 0, kSpeedCount - 1, where, value, problem) ||
        !number(l, "justify", 0, kJustifications - 1, where, value, problem) ||
        !number(l, "anim", 0, 255, where, value, problem))
      return problem;
  }
  if (part.contains("rest") && !part["rest"].is_object()) return "rest: an object is wanted";
  if (part.contains("rest")) {
    const int lines = static_cast<int>(part["lines"].size());
    for (auto& [key, value] : part["rest"].items()) {
      const bool record = key.rfind("lines.", 0) == 0;
      const int room = record ? recordSlotsOf(header) - lines : slotsOf(header) - length;
      std::uint8_t scratch[kSlots];
      if (!value.is_string() || !readHex(value.get<std::string>(), scratch, room))
        return "rest." + key + ": at most " + std::to_string(room) +
               " bytes in pairs of hexadecimal digits (and *XX) are wanted";
    }
  }
  return "";
}

void fillPart(EditSession& e, const json& given, bool header) {
  std::string unused;
  const json part = expanded(given, unused);
  MessageStore& s = e.store;
  const int length = part["length"].get<int>();
  s.length = length;
  for (int p = 0; p < length; ++p) {
    const json& c = part["characters"][static_cast<std::size_t>(p)];
    s.text[p] = c["code"].get<std::uint8_t>();
    s.colorFlash[p] = static_cast<std::uint8_t>(c["color"].get<int>() |
                                                (c["flash"].get<bool>() ? kFlashBit : 0));
    s.font[p] = c["font"].get<std::uint8_t>();
    s.aspect[p] = c["aspect"].get<std::uint8_t>();
    s.fieldMark[p] = c["field"].get<std::uint8_t>();
  }
  const json& rest = part.contains("rest") ? part["rest"] : json::object();
  for (int a = 0; a < 5; ++a)
    if (rest.contains(kCharacterArrays[a]))
      readHex(rest[kCharacterArrays[a]].get<std::string>(), characterArray(s, a) + length,
              slotsOf(header) - length);
  const json& lines = part["lines"];
  const int recorded = static_cast<int>(lines.size());
  for (int r = 0; r < 4; ++r)
    if (rest.contains(std::string("lines.") + kRecords[r]))
      readHex(rest[std::string("lines.") + kRecords[r]].get<std::string>(),
              recordArray(s, r) + recorded, recordSlotsOf(header) - recorded);
  // The save writes each line's record from the slots behind its start:
  // put every line's values where the save takes them from.
  const std::vector<int> starts = lineStarts(s);
  for (int k = 0; k < recorded && k < static_cast<int>(starts.size()); ++k) {
    const int at = starts[static_cast<std::size_t>(k)];
    const int behind = at + 1;
    const json& l = lines[static_cast<std::size_t>(k)];
    s.animCode[at == 0 ? 0 : behind] = l["anim"].get<std::uint8_t>();
    s.pageMode[behind] = l["mode"].get<std::uint8_t>();
    s.pageSpeed[behind] = l["speed"].get<std::uint8_t>();
    s.lineJustify[behind] = l["justify"].get<std::uint8_t>();
    s.lineAnimRecord[k] = l["anim"].get<std::uint8_t>();
    s.lineModeRecord[k] = l["mode"].get<std::uint8_t>();
    s.lineSpeedRecord[k] = l["speed"].get<std::uint8_t>();
    s.lineJustifyRecord[k] = l["justify"].get<std::uint8_t>();
  }
}

}  // namespace orvex
