#include "platform/ini_profile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>
#include <string_view>

#include "tests/support/test_folder.h"

using namespace std::string_view_literals;

namespace {

namespace fs = std::filesystem;

// Every test works in a working folder of its own, as the programs do, so the
// tests may run in parallel.
class IniProfileTest : public ::testing::Test {
 protected:
  void writeFile(std::string_view bytes) { testing_support::writeFile(path_, std::string(bytes)); }
  std::string fileBytes() const { return testing_support::readFile(path_); }
  long filesInFolder() const {
    return std::distance(fs::directory_iterator(folder_.path()), fs::directory_iterator());
  }

  testing_support::TestFolder folder_;
  const std::string path_ = "Editor.ini";
};

// The 20-byte buffer the settings readers use, between two guard zones that
// must come back untouched.
struct GuardedBuffer {
  static constexpr int size = 20;
  static constexpr int guard = 16;
  char bytes[guard + size + guard];

  GuardedBuffer() { std::memset(bytes, '#', sizeof bytes); }
  char* out() { return bytes + guard; }
  bool guardsIntact() const {
    for (int i = 0; i < guard; ++i) {
      if (bytes[i] != '#' || bytes[guard + size + i] != '#') return false;
    }
    return true;
  }
};

struct StringRow {
  const char* name;
  std::string_view content;
  const char* section;
  const char* key;
  const char* defaultValue;
  const char* expected;
};

const std::string longLines =
    "[Sec]\nx=" + std::string(100000, 'a') + "\nkey=" + std::string(100000, 'b') + "\n";

std::string allByteValues() {
  std::string bytes = "[Sec]\n";
  for (int c = 0; c < 256; ++c) bytes += static_cast<char>(c);
  return bytes + "\nkey=after\n";
}
const std::string binaryLine = allByteValues();
// The CR is the last byte of the reader's first 64 KiB piece, its LF the first of the next.
const std::string crlfAcrossPieces = "[Sec]\n" + std::string(65536 - 6 - 1, ';') + "\r\nkey=v\n";

const StringRow stringRows[] = {
    {"PlainValue", "[Sec]\nkey=value\n", "Sec", "key", "d", "value"},
    {"SectionNameIgnoresCase", "[sEC]\nkey=value\n", "Sec", "key", "d", "value"},
    {"KeyNameIgnoresCase", "[Sec]\nKEY=value\n", "Sec", "key", "d", "value"},
    {"BlanksAroundNamesAndValue", "  [ Sec ]  \n   key   =   val ue   \n", "Sec", "key", "d",
     "val ue"},
    {"TabsAreBlanks", "[Sec]\n\tkey\t=\tval\t\n", "Sec", "key", "d", "val"},
    {"BlanksAroundCallerNames", "[Sec]\nkey=5\n", " Sec ", " key ", "d", "5"},
    {"BlanksInsideNamesMustMatch", "[Sec]\nNumber  of lines=5\n", "Sec", "Number of lines", "d",
     "d"},
    {"DoubleQuotesDroppedInnerBlanksKept", "[Sec]\nkey=\" ab c \"\n", "Sec", "key", "d", " ab c "},
    {"SingleQuotesDropped", "[Sec]\nkey=' ab '\n", "Sec", "key", "d", " ab "},
    {"QuotesAfterBlanksDropped", "[Sec]\nkey=  \"ab\"  \n", "Sec", "key", "d", "ab"},
    {"MismatchedQuotesKept", "[Sec]\nkey='ab\"\n", "Sec", "key", "d", "'ab\""},
    {"UnclosedQuoteKept", "[Sec]\nkey=\"ab\n", "Sec", "key", "d", "\"ab"},
    {"LoneQuoteKept", "[Sec]\nkey=\"\n", "Sec", "key", "d", "\""},
    {"EmptyQuotesReadEmpty", "[Sec]\nkey=\"\"\n", "Sec", "key", "d", ""},
    {"EmptyValueIsNotDefault", "[Sec]\nkey=\n", "Sec", "key", "d", ""},
    {"MissingKeyGivesDefault", "[Sec]\nother=1\n", "Sec", "key", "d", "d"},
    {"MissingSectionGivesDefault", "[Other]\nkey=1\n", "Sec", "key", "d", "d"},
    {"KeyOfAnotherSectionNotFound", "[Sec]\n[Other]\nkey=1\n", "Sec", "key", "d", "d"},
    {"FirstOfTwoKeysWins", "[Sec]\nkey=1\nkey=2\n", "Sec", "key", "d", "1"},
    {"SecondSectionOfSameNameNotSearched", "[Sec]\na=1\n[Other]\n[sec]\nkey=2\n", "Sec", "key", "d",
     "d"},
    {"CrlfLineEnds", "[Sec]\r\nkey=value\r\n", "Sec", "key", "d", "value"},
    {"LoneCrLineEnds", "[Sec]\rkey=value\r", "Sec", "key", "d", "value"},
    {"LastLineWithoutLineEnd", "[Sec]\nkey=value", "Sec", "key", "d", "value"},
    {"CommentIsNotAKey", "[Sec]\n;key=1\n", "Sec", ";key", "d", "d"},
    {"IndentedCommentIsNotAKey", "[Sec]\n  ;key=1\nkey=2\n", "Sec", "key", "d", "2"},
    {"CommentedHeaderIsNotASection", ";[Sec]\nkey=1\n", "Sec", "key", "d", "d"},
    {"SemicolonInsideValueKept", "[Sec]\nkey=1 ;note\n", "Sec", "key", "d", "1 ;note"},
    {"LineWithoutEqualsIsNotAKey", "[Sec]\nkey\nkey=2\n", "Sec", "key", "d", "2"},
    {"ValueSplitAtFirstEquals", "[Sec]\nkey=a=b\n", "Sec", "key", "d", "a=b"},
    {"ValueCutTo19Characters", "[Sec]\nkey=abcdefghijklmnopqrstuvwxyz\n", "Sec", "key", "d",
     "abcdefghijklmnopqrs"},
    {"QuotesDroppedBeforeCutting", "[Sec]\nkey=\"abcdefghijklmnopqrstuvwxyz\"\n", "Sec", "key", "d",
     "abcdefghijklmnopqrs"},
    {"DefaultCutTo19Characters", "", "Sec", "key", "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
     "ABCDEFGHIJKLMNOPQRS"},
    {"DefaultLosesTrailingBlanks", "", "Sec", "key", "  ab  ", "  ab"},
    {"UnclosedHeaderStartsNoSection", "[Sec\nkey=1\n", "Sec", "key", "d", "d"},
    {"UnclosedHeaderEndsNoSection", "[Sec]\n[Other\nkey=1\n", "Sec", "key", "d", "1"},
    {"UnclosedHeaderWithEqualsIsAKey", "[Sec]\n[a=b\n", "Sec", "[a", "d", "b"},
    {"HeaderNameRunsToLastBracket", "[a]b]\nkey=1\n", "a]b", "key", "d", "1"},
    {"TextAfterHeaderIgnored", "[Sec] junk\nkey=1\n", "Sec", "key", "d", "1"},
    {"KeysBeforeFirstHeaderHaveEmptySection", "key=1\n[Sec]\nkey=2\n", "", "key", "d", "1"},
    {"NulByteEndsValue", "[Sec]\nkey=ab\0cd\n"sv, "Sec", "key", "d", "ab"},
    {"NulByteInKeyNameIsNoMatch", "[Sec]\nke\0y=1\nkey=2\n"sv, "Sec", "key", "d", "2"},
    {"AllByteValuesOnOneLine", binaryLine, "Sec", "key", "d", "after"},
    {"HundredKilobyteLines", longLines, "Sec", "key", "d", "bbbbbbbbbbbbbbbbbbb"},
    // Windows editors put a UTF-8 byte-order mark in front of the first line.
    {"ByteOrderMarkBeforeFirstHeader", "\xEF\xBB\xBF[Sec]\r\nkey=value\r\n", "Sec", "key", "d",
     "value"},
    {"ByteOrderMarkBeforeFirstKey", "\xEF\xBB\xBFkey=1\n", "", "key", "d", "1"},
    {"ByteOrderMarkLaterIsText", "[Sec]\n\xEF\xBB\xBFkey=1\n", "Sec", "key", "d", "d"},
    // The reader keeps a CR LF whose two bytes fall into two pieces of its reads.
    {"CrlfAcrossPiecesOfTheRead", crlfAcrossPieces, "Sec", "key", "d", "v"},
};

TEST_F(IniProfileTest, ReadsStringsLikeWindows) {
  for (const StringRow& row : stringRows) {
    SCOPED_TRACE(row.name);
    writeFile(row.content);
    GuardedBuffer buffer;
    int count = platform::readProfileString(row.section, row.key, row.defaultValue, buffer.out(),
                                            GuardedBuffer::size, path_.c_str());
    EXPECT_STREQ(buffer.out(), row.expected);
    EXPECT_EQ(count, static_cast<int>(std::strlen(row.expected)));
    EXPECT_TRUE(buffer.guardsIntact());
  }
}

struct IntRow {
  const char* name;
  std::string_view content;
  int defaultValue;
  int expected;
};

const IntRow intRows[] = {
    {"PlainNumber", "[Sec]\nkey=42\n", 9, 42},
    {"Negative", "[Sec]\nkey=-42\n", 9, -42},
    {"PlusSign", "[Sec]\nkey=+42\n", 9, 42},
    {"LeadingNumberOnly", "[Sec]\nkey=42abc\n", 9, 42},
    {"BlankThenDigits", "[Sec]\nkey=1 2\n", 9, 1},
    {"TrailingBlankOfSavedValue", "[Sec]\nkey=640 \n", 9, 640},
    {"LeadingZeros", "[Sec]\nkey=007\n", 9, 7},
    {"HexIsDecimalZero", "[Sec]\nkey=0x1F\n", 9, 0},
    {"WordIsZero", "[Sec]\nkey=abc\n", 9, 0},
    {"LoneSignIsZero", "[Sec]\nkey=-\n", 9, 0},
    {"BlankAfterSignIsZero", "[Sec]\nkey=- 5\n", 9, 0},
    {"QuotedNumber", "[Sec]\nkey=\"12\"\n", 9, 12},
    {"EmptyValueGivesDefault", "[Sec]\nkey=\n", 9, 9},
    {"BlankValueGivesDefault", "[Sec]\nkey=   \n", 9, 9},
    {"EmptyQuotesGiveDefault", "[Sec]\nkey=\"\"\n", 9, 9},
    {"MissingKeyGivesDefault", "[Sec]\n", -1, -1},
    {"MissingFileGivesDefault", "", -1, -1},
    {"LargestInt", "[Sec]\nkey=2147483647\n", 9, 2147483647},
    {"WrapsPast32Bits", "[Sec]\nkey=4294967297\n", 9, 1},
    {"WrapsBelowSmallest", "[Sec]\nkey=-2147483649\n", 9, 2147483647},
    {"LongerThanStringBuffer", "[Sec]\nkey=123456789012345678901234\n", 9, 1821814770},
};

TEST_F(IniProfileTest, ReadsLeadingDecimalInteger) {
  for (const IntRow& row : intRows) {
    SCOPED_TRACE(row.name);
    if (row.content.empty()) {
      fs::remove(path_);
    } else {
      writeFile(row.content);
    }
    EXPECT_EQ(platform::readProfileInt("Sec", "key", row.defaultValue, path_.c_str()),
              row.expected);
  }
}

TEST_F(IniProfileTest, MissingOrOddFilesGiveDefaults) {
  fs::create_directory("Folder.ini");
  for (const char* path : {"Nothing.ini", "Folder.ini"}) {
    SCOPED_TRACE(path);
    GuardedBuffer buffer;
    EXPECT_EQ(
        platform::readProfileString("Sec", "key", "err", buffer.out(), GuardedBuffer::size, path),
        3);
    EXPECT_STREQ(buffer.out(), "err");
    EXPECT_EQ(platform::readProfileInt("Sec", "key", -1, path), -1);
  }
}

TEST_F(IniProfileTest, TinyBuffersStayInBounds) {
  writeFile("[Sec]\nkey=value\n");
  GuardedBuffer buffer;
  EXPECT_EQ(platform::readProfileString("Sec", "key", "d", buffer.out(), 1, path_.c_str()), 0);
  EXPECT_EQ(buffer.out()[0], '\0');
  EXPECT_EQ(buffer.out()[1], '#');
  GuardedBuffer untouched;
  EXPECT_EQ(platform::readProfileString("Sec", "key", "d", untouched.out(), 0, path_.c_str()), 0);
  EXPECT_EQ(untouched.out()[0], '#');
  EXPECT_TRUE(buffer.guardsIntact());
  EXPECT_TRUE(untouched.guardsIntact());
}

struct WriteRow {
  const char* name;
  std::string_view before;  // empty: no file yet
  const char* section;
  const char* key;
  const char* value;
  std::string_view after;
};

const WriteRow writeRows[] = {
    {"CreatesFile", "", "RoravoZe", "COM", "1", "[RoravoZe]\nCOM=1\n"},
    {"KeepsTheByteOrderMarkAndFindsTheSectionBehindIt", "\xEF\xBB\xBF[Sec]\r\nkey=old\r\n", "Sec",
     "key", "new", "\xEF\xBB\xBF[Sec]\r\nkey=new\r\n"},
    {"ReplacesValueKeepsKeySpellingAndOtherLines",
     "; top\r\n[sEc]\r\n  KEY  =  old  \r\nz=1\r\n\r\n[B]\r\nq=2\r\n", "Sec", "key", "new",
     "; top\r\n[sEc]\r\n  KEY  =  new\r\nz=1\r\n\r\n[B]\r\nq=2\r\n"},
    {"ReplacesQuotedValue", "[Sec]\nkey=\"a b\"\n", "Sec", "key", "c", "[Sec]\nkey=c\n"},
    {"FillsEmptyValue", "[Sec]\nkey =\n", "Sec", "key", "v", "[Sec]\nkey =v\n"},
    {"ReplacesOnlyFirstKeyOfFirstSection", "[Sec]\nkey=1\nkey=2\n[Sec]\nkey=3\n", "Sec", "key",
     "new", "[Sec]\nkey=new\nkey=2\n[Sec]\nkey=3\n"},
    {"KeepsTrailingBlankOfWrittenValue", "[RoravoZe]\nWindowX=1\n", "RoravoZe", "WindowX", "640 ",
     "[RoravoZe]\nWindowX=640 \n"},
    {"AddsKeyAfterLastKeyOfSection", "[Sec]\na=1\n\n; about B\n[B]\nq=2\n", "sec", "key", "new",
     "[Sec]\na=1\nkey=new\n\n; about B\n[B]\nq=2\n"},
    {"AddsKeyRightAfterHeaderOfEmptySection", "[Sec]\n; note\n[B]\n", "Sec", "key", "v",
     "[Sec]\nkey=v\n; note\n[B]\n"},
    {"AddsKeyToLastLineWithoutLineEnd", "[Sec]\r\na=1", "Sec", "key", "v",
     "[Sec]\r\na=1\r\nkey=v\r\n"},
    {"AddsSectionAtEndWithFileLineEnds", "[Sec]\r\na=1\r\n", "New", "key", "v",
     "[Sec]\r\na=1\r\n[New]\r\nkey=v\r\n"},
    {"AddsSectionAfterLastLineWithoutLineEnd", "[Sec]\na=1", "New", "key", "v",
     "[Sec]\na=1\n[New]\nkey=v\n"},
    {"UnclosedHeaderIsNotTheSection", "[Sec\n", "Sec", "key", "v", "[Sec\n[Sec]\nkey=v\n"},
    {"KeepsBinaryBytesAndNuls", "[Bin]\n\x01\xff\0\x80=\0\n[Sec]\nkey=1\n\0tail"sv, "Sec", "key",
     "22", "[Bin]\n\x01\xff\0\x80=\0\n[Sec]\nkey=22\n\0tail"sv},
};

TEST_F(IniProfileTest, WritesKeepingTheRestOfTheFile) {
  for (const WriteRow& row : writeRows) {
    SCOPED_TRACE(row.name);
    fs::remove(path_);
    if (!row.before.empty()) writeFile(row.before);
    ASSERT_TRUE(platform::writeProfileString(row.section, row.key, row.value, path_.c_str()));
    EXPECT_EQ(fileBytes(), row.after);
    GuardedBuffer buffer;
    platform::readProfileString(row.section, row.key, "missing", buffer.out(), GuardedBuffer::size,
                                path_.c_str());
    std::string_view written = row.value;
    while (written.back() == ' ') written.remove_suffix(1);
    EXPECT_EQ(std::string_view(buffer.out()), written);
  }
  // Only the one file is left in the folder: the temporary file was renamed.
  EXPECT_EQ(filesInFolder(), 1);
}

TEST_F(IniProfileTest, WriteKeepsPermissionsOfTheFile) {
  writeFile("[Sec]\nkey=1\n");
  ASSERT_EQ(chmod(path_.c_str(), 0640), 0);
  ASSERT_TRUE(platform::writeProfileString("Sec", "key", "2", path_.c_str()));
  struct stat info {};
  ASSERT_EQ(stat(path_.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST_F(IniProfileTest, RefusedWritesLeaveTheFileAsItWas) {
  const std::string before = "[Sec]\nkey=1\n";
  writeFile(before);
  struct Refused {
    const char* name;
    const char* section;
    const char* key;
    const char* value;
  };
  const Refused rows[] = {
      {"LineFeedInValue", "Sec", "key", "a\n[Other]"},
      {"CarriageReturnInValue", "Sec", "key", "a\rb"},
      {"LineBreakInKey", "Sec", "k\ney", "v"},
      {"LineBreakInSection", "S\nec", "key", "v"},
      {"NullValue", "Sec", "key", nullptr},
  };
  for (const Refused& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_FALSE(platform::writeProfileString(row.section, row.key, row.value, path_.c_str()));
    EXPECT_EQ(fileBytes(), before);
  }
  // A folder in the file's place is neither read nor replaced, and no
  // temporary file stays behind.
  fs::create_directory("Display.ini");
  EXPECT_FALSE(platform::writeProfileString("Sec", "key", "v", "Display.ini"));
  EXPECT_TRUE(fs::is_directory("Display.ini"));
  EXPECT_EQ(filesInFolder(), 2);
}

}  // namespace
