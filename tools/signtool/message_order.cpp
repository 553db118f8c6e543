#include "tools/signtool/message_order.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "editor/store/message_files.h"
#include "platform/regular_file.h"
#include "platform/replace_file.h"

namespace signtool {
namespace {

using NameOf = void (*)(const orvex::DisplayProfile&, int, char (&)[orvex::kFileNameSize]);

// More than any message file holds, even with every byte stored as two.
constexpr std::size_t kLargestFile = 1 << 15;

std::string failure(const char* what, const std::string& name, int error) {
  return std::string("cannot ") + what + " " + name + ": " + std::strerror(error);
}

std::string removeFile(const orvex::DisplayProfile& profile, NameOf nameOf, int index) {
  char name[orvex::kFileNameSize];
  nameOf(profile, index, name);
  const std::string existing = platform::existingName(name);
  if (std::remove(existing.c_str()) == 0 || errno == ENOENT) return "";
  return failure("remove", existing, errno);
}

// The file of one kind (text or header) at `from` is copied to number `to`;
// when there is none at `from`, none stays at `to` either.
std::string copyFile(const orvex::DisplayProfile& profile, NameOf nameOf, int from, int to) {
  char source[orvex::kFileNameSize], target[orvex::kFileNameSize];
  nameOf(profile, from, source);
  nameOf(profile, to, target);
  std::vector<unsigned char> bytes(kLargestFile);
  const long size = platform::readRegularFile(source, bytes.data(), bytes.size());
  if (size < 0 && errno == ENOENT) return removeFile(profile, nameOf, to);
  if (size < 0) return failure("read", platform::existingName(source), errno);
  if (!platform::replaceFile(target, bytes.data(), static_cast<std::size_t>(size),
                             platform::newFileMode()))
    return failure("write", target, errno);
  return "";
}

// Both files of a message take another number too. The header goes first:
// a text that arrived without its header would show the header of the
// message that stood there.
std::string copyMessage(const orvex::DisplayProfile& profile, int from, int to) {
  if (std::string problem = copyFile(profile, orvex::headerFileName, from, to); !problem.empty())
    return problem;
  return copyFile(profile, orvex::textFileName, from, to);
}

// The number leaves the list: its header first, as above.
std::string removeMessage(const orvex::DisplayProfile& profile, int index) {
  if (std::string problem = removeFile(profile, orvex::headerFileName, index); !problem.empty())
    return problem;
  return removeFile(profile, orvex::textFileName, index);
}

}  // namespace

std::string deleteMessageFiles(const orvex::DisplayProfile& profile, int index, int count) {
  for (int n = index; n + 1 < count; ++n)
    if (std::string problem = copyMessage(profile, n + 1, n); !problem.empty()) return problem;
  return removeMessage(profile, count - 1);
}

std::string moveMessageFiles(const orvex::DisplayProfile& profile, int from, int to, int count) {
  if (from == to) return "";
  // The moving message waits behind the last one, where the list still
  // holds it should a step fail.
  const int parked = count;
  if (std::string problem = copyMessage(profile, from, parked); !problem.empty()) return problem;
  const int step = from < to ? 1 : -1;
  for (int n = from; n != to; n += step)
    if (std::string problem = copyMessage(profile, n + step, n); !problem.empty()) return problem;
  if (std::string problem = copyMessage(profile, parked, to); !problem.empty()) return problem;
  return removeMessage(profile, parked);
}

}  // namespace signtool
