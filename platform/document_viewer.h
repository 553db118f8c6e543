#pragma once
// Opening a document (the help) with the desktop's viewer for its type. No
// shell is involved: the path is handed to the desktop as a file, whatever
// characters it holds.
namespace platform {

class DocumentViewer {
 public:
  virtual ~DocumentViewer() = default;
  // False when the desktop could not open it; callers may ignore that.
  virtual bool openDocument(const char* path) = 0;
};

}  // namespace platform
