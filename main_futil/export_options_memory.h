#pragma once

#include <map>
#include <string>
#include <string_view>

#include "export/export_options.h"
#include "export/file_formats.h"
#include "session/edit_session.h"

namespace tobrin {

// The export options the user last chose for each format, for the font the session holds: a
// font opened, imported, converted or made new starts again from the defaults.
class ExportOptionsMemory {
 public:
  explicit ExportOptionsMemory(EditSession& session) {
    session.AddObserver([this](const SessionChange& change) {
      // Another font: its glyphs came under a name given anew (New, Open, an import), or the
      // session's font changed kind.
      const bool anotherFont = change.Has(Changed::Glyphs) && change.Has(Changed::DocumentName);
      if (anotherFont || change.Has(Changed::FontLoaded) || change.Has(Changed::FontKind))
        byFormat_.clear();
    });
  }
  ExportOptionsMemory(const ExportOptionsMemory&) = delete;
  ExportOptionsMemory& operator=(const ExportOptionsMemory&) = delete;

  // The values last chosen for `format`; none (the defaults) before the first.
  OptionValues Of(const FileFormat& format) const {
    const auto found = byFormat_.find(format.Id);
    return found == byFormat_.end() ? OptionValues() : found->second;
  }
  void Remember(const FileFormat& format, OptionValues values) {
    byFormat_[std::string(format.Id)] = std::move(values);
  }

 private:
  std::map<std::string, OptionValues, std::less<>> byFormat_;
};

}  // namespace tobrin
