#pragma once
// DispList.ini: which display type a signature belongs to. Plain lines of
// the form signature "=" display type, no sections:
//
//   2416=OV2416
//   1841=3370v
//
// A line matches when its signature and the received one agree over the
// shorter of the two, so a line that begins with "=" matches every
// signature. Signatures of the 184 family name their type by their fourth
// character: "3370v" for a line whose key has "1" there, else "3390v".

namespace orvex {

// The display type name field: at most 20 characters.
constexpr int kDisplayTypeCapacity = 21;

enum class DisplayListAnswer { Found, NotFound, NoFile };

// Looks `signature` up in the file at `path`; on Found, `displayType` holds
// the name, without its line end.
DisplayListAnswer lookUpDisplayType(const char* path, const char* signature,
                                    char (&displayType)[kDisplayTypeCapacity]);

}  // namespace orvex
