#pragma once
// The help on the desktop: a window of the program's own in which Qt's text
// browser shows an HTML guide with its pictures, following its links within
// the guide (links to the web go to the desktop's browser), and a button
// that opens the guide in the desktop's web browser when there is one. A
// desktop without a browser shows the guide all the same, never its source
// in whatever program the desktop keeps for HTML files.
#include <memory>
#include <string>

#include "platform/document_viewer.h"

class QWidget;

namespace platform {

class QtHelpWindow final : public DocumentViewer {
 public:
  QtHelpWindow();
  ~QtHelpWindow() override;

  // Shows the document in the help window (made at the first call, raised
  // at the next ones); false when it cannot be read.
  bool openDocument(const char* path) override;

  // For tests: the window, once made.
  QWidget* window() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

// The desktop's web browser: $BROWSER, else Debian's x-www-browser, when it
// is a program on the PATH; empty when there is none.
std::string desktopBrowser();

}  // namespace platform
