#pragma once
// Documents "opened" without a desktop: the paths are kept for a test.
#include <string>
#include <vector>

#include "platform/document_viewer.h"

namespace platform {

class HeadlessDocumentViewer final : public DocumentViewer {
 public:
  bool openDocument(const char* path) override {
    opened.emplace_back(path);
    return true;
  }
  std::vector<std::string> opened;
};

}  // namespace platform
