#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "export/export_result.h"
#include "export/file_formats.h"
#include "font/font_file.h"

// Open, Save and Export on bytes in memory rather than files, for tobrin-cli: it reads a font
// from standard input, writes one to standard output, and builds every export of one call
// before it writes any. Each runs as its file twin in file_commands.h does.
namespace tobrin {

class EditSession;

// OpenDocument on a file's bytes, of either layout: on success the document is named `name`,
// with no current file (Save has nowhere to write back to). Bytes that are no font change
// nothing; the reader's reason goes to *reason.
ReadResult OpenDocumentBytes(EditSession& session, std::span<const std::byte> bytes,
                             const std::string& name, std::string* reason = nullptr);

// The bytes SaveDocumentAs writes: the document (a Unicode font in its own layout) with the
// session's output name stored in it.
// Nothing is modified afterwards, as after a save.
std::vector<std::byte> SaveDocumentBytes(EditSession& session);

// What an export of the loaded font in `format` holds, without writing it: `job` names the
// output, tag, time stamp, spacing and options; the session gives the document (a Unicode font as
// ExportJob::Unicode). Nothing when no font is loaded.
std::optional<ExportResult> ExportDocumentBytes(const EditSession& session,
                                                const FileFormat& format, ExportJob job);

}  // namespace tobrin
