#include "signmodel/block_decoder.h"

#include <string_view>

namespace virtualsign {
namespace {

// Memory-configuration entry, e.g. "AAU0079FF00": label, file kind "AU", the
// size as four hexadecimal digits, then the fixed "FF00".
constexpr std::size_t kEntryLabelAt = 0;
constexpr std::size_t kEntryKindAt = 1;
constexpr std::string_view kEntryKind = "AU";
constexpr std::size_t kEntrySizeAt = 3;
constexpr std::size_t kEntryTailAt = 7;
constexpr std::string_view kEntryTail = "FF00";
constexpr std::size_t kEntryLength = 11;
static_assert(kEntryTailAt + kEntryTail.size() == kEntryLength);

constexpr std::string_view kRunPrefix = "TU";

bool holds(Bytes bytes, std::size_t at, std::string_view expected) {
  return at + expected.size() <= bytes.size() &&
         std::string_view(reinterpret_cast<const char*>(bytes.data()) + at, expected.size()) ==
             expected;
}

// Reads a two-digit decimal field; -1 when either byte is not a digit.
int twoDigits(Bytes bytes, std::size_t at) {
  std::uint8_t tens = bytes[at], units = bytes[at + 1];
  if (tens < '0' || tens > '9' || units < '0' || units > '9') return -1;
  return (tens - '0') * 10 + (units - '0');
}

std::string labelProblem(std::uint8_t label, std::size_t at) {
  if (fileLabelIndex(label) >= 0) return "";
  return "byte " + std::to_string(at) + " (" + describeByte(label) + ") is not a file label";
}

// Body "A" label text.
std::string decodeTextFile(Bytes body, std::size_t bodyAt, Block& block) {
  if (body.size() < 2) return "text file has no label";
  if (std::string problem = labelProblem(body[1], bodyAt + 1); !problem.empty()) return problem;
  block.kind = BlockKind::textFile;
  block.label = static_cast<char>(body[1]);
  block.text.assign(body.begin() + 2, body.end());
  return "";
}

// Body "E$" followed by entries.
std::string decodeMemoryConfiguration(Bytes body, std::size_t bodyAt, Block& block) {
  Bytes entries = body.subspan(2);
  if (entries.size() % kEntryLength != 0) {
    return "memory configuration of " + std::to_string(entries.size()) +
           " bytes is not a whole number of " + std::to_string(kEntryLength) + "-byte entries";
  }
  block.kind = BlockKind::memoryConfiguration;
  for (std::size_t at = 0; at < entries.size(); at += kEntryLength) {
    Bytes entry = entries.subspan(at, kEntryLength);
    std::size_t entryAt = bodyAt + 2 + at;
    if (std::string problem = labelProblem(entry[kEntryLabelAt], entryAt); !problem.empty()) {
      return problem;
    }
    MemoryEntry decoded{static_cast<char>(entry[kEntryLabelAt]), 0};
    for (const MemoryEntry& earlier : block.entries) {
      if (earlier.label == decoded.label) {
        return "label " + describeByte(entry[kEntryLabelAt]) + " is configured twice";
      }
    }
    if (!holds(entry, kEntryKindAt, kEntryKind) ||
        !readFourHexDigits(entry.subspan(kEntrySizeAt, 4), decoded.size) ||
        !holds(entry, kEntryTailAt, kEntryTail)) {
      return "memory entry at byte " + std::to_string(entryAt) + " \"" + readableBytes(entry) +
             "\" is not label, \"AU\", four hexadecimal digits, \"FF00\"";
    }
    block.entries.push_back(decoded);
  }
  return "";
}

// Body "E " HHMM.
std::string decodeTime(Bytes body, Block& block) {
  if (body.size() != 6) return "time block holds " + std::to_string(body.size() - 2) + " digits, not 4";
  block.kind = BlockKind::time;
  block.hour = twoDigits(body, 2);
  block.minute = twoDigits(body, 4);
  if (block.hour < 0 || block.hour > 23 || block.minute < 0 || block.minute > 59) {
    return "time \"" + readableBytes(body.subspan(2)) + "\" is not HHMM from 0000 to 2359";
  }
  return "";
}

// Body "E;" MMDDYY.
std::string decodeDate(Bytes body, Block& block) {
  if (body.size() != 8) return "date block holds " + std::to_string(body.size() - 2) + " digits, not 6";
  block.kind = BlockKind::date;
  block.month = twoDigits(body, 2);
  block.day = twoDigits(body, 4);
  block.year = twoDigits(body, 6);
  if (block.month < 1 || block.month > 12 || block.day < 1 || block.day > 31 || block.year < 0) {
    return "date \"" + readableBytes(body.subspan(2)) + "\" is not MMDDYY with month 01-12 and day 01-31";
  }
  return "";
}

// Body "E'" followed by "M" or "S".
std::string decodeTimeFormat(Bytes body, Block& block) {
  if (body.size() != 3 || (body[2] != 'M' && body[2] != 'S')) {
    return "time format \"" + readableBytes(body.subspan(2)) + "\" is not \"M\" or \"S\"";
  }
  block.kind = BlockKind::timeFormat;
  block.timeFormat = static_cast<char>(body[2]);
  return "";
}

// Body "E." "TU" followed by labels.
std::string decodeRunSequence(Bytes body, std::size_t bodyAt, Block& block) {
  if (!holds(body, 2, kRunPrefix)) return "run sequence does not begin with \"TU\"";
  block.kind = BlockKind::runSequence;
  for (std::size_t at = 2 + kRunPrefix.size(); at < body.size(); ++at) {
    if (std::string problem = labelProblem(body[at], bodyAt + at); !problem.empty()) return problem;
    block.labels += static_cast<char>(body[at]);
  }
  return "";
}

std::string decodeSetting(Bytes body, std::size_t bodyAt, Block& block) {
  if (body.size() < 2) return "command \"E\" has no setting";
  switch (body[1]) {
    case '$': return decodeMemoryConfiguration(body, bodyAt, block);
    case ' ': return decodeTime(body, block);
    case '\'': return decodeTimeFormat(body, block);
    case ';': return decodeDate(body, block);
    case '.': return decodeRunSequence(body, bodyAt, block);
    default: return "unknown setting \"E\" " + describeByte(body[1]);
  }
}

std::string decodeRead(Bytes body, Block& block) {
  if (body.size() != 2 || body[1] != '"') {
    return "unknown read request \"" + readableBytes(body) + "\"";
  }
  block.kind = BlockKind::signatureQuery;
  return "";
}

}  // namespace

const char* blockKindName(BlockKind kind) {
  switch (kind) {
    case BlockKind::textFile: return "text file";
    case BlockKind::memoryConfiguration: return "memory configuration";
    case BlockKind::time: return "time";
    case BlockKind::timeFormat: return "time format";
    case BlockKind::date: return "date";
    case BlockKind::runSequence: return "run sequence";
    case BlockKind::signatureQuery: return "signature query";
  }
  return "block";
}

std::string decodeBlockBody(Bytes body, std::size_t bodyAt, Block& block) {
  if (body.empty()) return "empty block";
  switch (body[0]) {
    case 'A': return decodeTextFile(body, bodyAt, block);
    case 'E': return decodeSetting(body, bodyAt, block);
    case 'F': return decodeRead(body, block);
    default: return "unknown command " + describeByte(body[0]);
  }
}

}  // namespace virtualsign
