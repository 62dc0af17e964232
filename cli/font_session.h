#pragma once

#include <memory>

#include "font/font_document.h"
#include "session/edit_session.h"

namespace tobrin::cli {

// A document and the edit session that works on it: each font a command handles is opened,
// imported, saved and exported through the window's own session commands.
class FontSession {
 public:
  FontSession()
      : doc_(std::make_unique<FontDocument>()), session_(std::make_unique<EditSession>(*doc_)) {}

  EditSession& Session() { return *session_; }
  const EditSession& Session() const { return *session_; }
  const FontDocument& Document() const { return *doc_; }

 private:
  std::unique_ptr<FontDocument> doc_;
  std::unique_ptr<EditSession> session_;
};

}  // namespace tobrin::cli
