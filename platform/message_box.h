#pragma once
// Modal message boxes: the one way every part of the program reports to the
// user. Texts are Windows-1252 bytes; a backend converts them for display.

namespace platform {

enum class BoxButtons { Ok, YesNo };
enum class BoxIcon { None, Stop, Information, Exclamation };
enum class BoxAnswer { Ok, Yes, No };

class MessageBoxService {
 public:
  virtual ~MessageBoxService() = default;
  // Shows the box and waits for the user; returns the button pressed.
  virtual BoxAnswer showBox(const char* text, const char* caption,
                            BoxButtons buttons, BoxIcon icon) = 0;
};

}  // namespace platform
