#include "tools/virtualsign/options.h"

#include <cerrno>
#include <cstdlib>
#include <string_view>

#include "tools/virtualsign/signature_answer.h"

namespace virtualsign {
namespace {

bool readNumber(const char* text, long lowest, long& value) {
  char* end = nullptr;
  errno = 0;
  value = std::strtol(text, &end, 10);
  return errno == 0 && end != text && *end == '\0' && value >= lowest;
}

// "01 5A 45" or "015A45": pairs of hexadecimal digits, blanks between pairs.
bool readHexBytes(std::string_view text, std::vector<std::uint8_t>& bytes) {
  auto nibble = [](char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  bytes.clear();
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == ' ') {
      ++i;
      continue;
    }
    if (i + 1 >= text.size() || nibble(text[i]) < 0 || nibble(text[i + 1]) < 0) return false;
    bytes.push_back(static_cast<std::uint8_t>(nibble(text[i]) * 16 + nibble(text[i + 1])));
    i += 2;
  }
  return !bytes.empty();
}

bool isSignature(std::string_view text) {
  if (text.empty() || text.size() > kSignatureLength) return false;
  for (char c : text) {
    if (c < 0x20 || c > 0x7E) return false;
  }
  return true;
}

}  // namespace

const char* usageText() {
  return R"(Usage: virtualsign [options]

A sign on a pseudo-terminal. Prints the terminal's device path on the first
line, then one line per packet it receives. Give the device (or --link) to the
editor as its COM port. It checks the framing and every checksum of each
packet; a packet with any fault is rejected whole and reported on standard
error. Stops on SIGTERM or SIGINT, or after --packets packets.

Answer to the signature query (choose at most one; silent by default):
  --signature TEXT   answer with this signature, 1 to 4 printable characters
                     (fewer than 4 are padded with NUL bytes)
  --answer-hex HEX   answer with these bytes exactly, e.g. "01 30 30 30 02"
  --silent           do not answer

Files:
  --link PATH        make PATH a symbolic link to the device (removed at exit)
  --transcript FILE  append a readable account of every packet, and of the
                     line settings the far end sets (speed, stop bits; a
                     pseudo-terminal always carries 8 data bits, no parity)
  --state FILE       write the sign's state as JSON, rewritten after each packet
  --raw FILE         write every byte received, exactly as received

Window (needs a display; without it virtualsign stays a terminal tool):
  --show             open a window that plays what the sign holds, as the sign
                     would show it, again from the start after every packet
  --folder DIR       the working folder (Editor.ini, display profile, fonts)
                     whose editor settings draw the window (default: .)

Other:
  --packets N        stop after N packets (accepted or rejected)
  --quiet-ms MS      an unfinished packet is reported as cut off after MS
                     milliseconds of silence on the line (default 2000)
  -h, --help         show this text
  --version          show the program's version

The answer to the query, for signature 1840:
  01 "000" 02 "E" 22 "00" "1840" 03 <four-digit checksum> 04
The editor finds the first "E" and reads the signature 4 bytes after it.
)";
}

CommandLine parseCommandLine(int argc, char** argv, Options& options, std::string& error) {
  int answerChoices = 0;
  for (int i = 1; i < argc; ++i) {
    std::string_view option = argv[i];
    if (option == "--help" || option == "-h") return CommandLine::help;
    if (option == "--version") return CommandLine::version;
    if (option == "--show") {
      options.show = true;
      continue;
    }
    if (option == "--silent") {
      ++answerChoices;
      options.queryAnswer.clear();
      continue;
    }
    constexpr std::string_view kValueOptions[] = {"--signature",  "--answer-hex", "--link",
                                                  "--transcript", "--state",      "--raw",
                                                  "--folder",     "--packets",
                                                  "--quiet-ms"};
    bool known = false;
    for (std::string_view name : kValueOptions) known = known || option == name;
    if (!known) {
      error = "unknown option " + std::string(option);
      return CommandLine::invalid;
    }
    if (i + 1 >= argc) {
      error = std::string(option) + " needs a value";
      return CommandLine::invalid;
    }
    const char* value = argv[++i];
    long number = 0;
    if (option == "--signature") {
      ++answerChoices;
      if (!isSignature(value)) {
        error = "--signature wants 1 to 4 printable characters, not \"" + std::string(value) + "\"";
        return CommandLine::invalid;
      }
      options.queryAnswer = signatureAnswer(value);
    } else if (option == "--answer-hex") {
      ++answerChoices;
      if (!readHexBytes(value, options.queryAnswer)) {
        error =
            "--answer-hex wants pairs of hexadecimal digits, not \"" + std::string(value) + "\"";
        return CommandLine::invalid;
      }
    } else if (option == "--link") {
      options.linkPath = value;
    } else if (option == "--transcript") {
      options.transcriptPath = value;
    } else if (option == "--state") {
      options.statePath = value;
    } else if (option == "--raw") {
      options.rawPath = value;
    } else if (option == "--folder") {
      options.showFolder = value;
    } else if (option == "--packets") {
      if (!readNumber(value, 1, number)) {
        error = "--packets wants a whole number of 1 or more, not \"" + std::string(value) + "\"";
        return CommandLine::invalid;
      }
      options.packetLimit = number;
    } else {  // --quiet-ms, the last of kValueOptions
      if (!readNumber(value, 1, number) || number > 600000) {
        error =
            "--quiet-ms wants milliseconds from 1 to 600000, not \"" + std::string(value) + "\"";
        return CommandLine::invalid;
      }
      options.quietMilliseconds = static_cast<int>(number);
    }
  }
  if (answerChoices > 1) {
    error = "choose one of --signature, --answer-hex and --silent";
    return CommandLine::invalid;
  }
  if (options.showFolder != "." && !options.show) {
    error = "--folder belongs to --show";
    return CommandLine::invalid;
  }
  return CommandLine::run;
}

}  // namespace virtualsign
