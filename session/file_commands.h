#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "export/export_options.h"
#include "export/export_result.h"
#include "font/font_file.h"
#include "font/safe_file_writer.h"
#include "font/unicode_font.h"

// New, Open, Save, Save as, the output name and Export. The questions around them (unsaved
// changes, the overwrite question, the file dialog) belong to the caller: these run once the
// answers are in.
namespace tobrin {

class EditSession;
struct FileFormat;

// Save and the exports: usable while a font is loaded.
bool CanSave(const EditSession& session);
bool CanExport(const EditSession& session);
// Save writes back into the current file without asking; without one it is Save as.
bool SavesInPlace(const EditSession& session);
// New, Open and an import replace the document: the caller first offers to save it.
bool NeedsSaveQuestion(const EditSession& session);

// Every glyph paper, no font loaded, a new history, no current file, the name "NONE",
// nothing modified. The cell size, the settings and the output name stay.
void NewDocument(EditSession& session);

// The document was filled by other means (a tool, a test): a font is loaded, a new history
// starts and glyph 0 is selected.
void TakeFilledDocument(EditSession& session);

// Reads the file, of either layout, into the session; on success it is the current file, its
// output name is the session's, a new history starts, glyph 0 (a Unicode font's first
// character) is selected and nothing is modified. The file is opened and read once, so a pipe
// or FIFO opens as a file does. A file that cannot be read or is no font file changes
// nothing; the reason goes to *reason: the system's for a file that cannot be read ("No such
// file or directory"), the reader's for one that is no font or a damaged one.
ReadResult OpenDocument(EditSession& session, const std::filesystem::path& path,
                        std::string* reason = nullptr);

// What OpenDocument does once the file's bytes are read: the layout is told by the bytes'
// signature. `file` becomes the current file (empty for bytes from a stream), `name` the name
// shown; for bytes that are no font the reader's reason goes to *reason.
ReadResult OpenFontBytes(EditSession& session, std::span<const std::byte> bytes,
                         const std::filesystem::path& file, const std::string& name,
                         std::string* reason = nullptr);

// What opening does once a read font is in the session (either kind): its output name is the
// session's, a new history starts, the first glyph or character is selected and nothing is
// modified; `file` becomes the current file (empty for bytes from a stream), `name` the name shown.
void EnterOpenedFont(EditSession& session, const std::filesystem::path& file,
                     const std::string& name);
// Open of a Unicode font already read: the session holds `font` as EnterOpenedFont leaves it.
void EnterOpenedUnicodeFont(EditSession& session, UnicodeFont font,
                            const std::filesystem::path& file, const std::string& name);

// Writes the font with the session's output name to `path` (a Unicode font in its own layout),
// replacing any file there only once all of it is on disk; once written it is the current file, its
// name the document's and nothing is modified.
WriteResult SaveDocumentAs(EditSession& session, const std::filesystem::path& path);
// Save as into the current file.
WriteResult SaveDocument(EditSession& session);

// The output-name field left: spaces become underscores. No step of Undo and no unsaved
// change; the next save stores it.
void SetOutputName(EditSession& session, std::string_view name);
// The field's text while the user types, as it stands.
void SetOutputNameAsTyped(EditSession& session, std::string_view name);

// An export writer: the document, the target and the output name it is exported under.
using ExportWriter = std::function<WriteResult(const FontDocument&, const std::filesystem::path&,
                                               const std::string& outputName)>;

// An export that names the output after its target (the C source): the target's file name
// becomes the output name, a change marked modified (the next save stores it). False when the
// target has no file name and there is nothing to write.
bool TakeOutputNameFrom(EditSession& session, const std::filesystem::path& target);
// Writes the loaded code-page document to `target` through `writer` (a Unicode font goes
// through ExportDocumentAs).
std::optional<WriteResult> ExportDocument(EditSession& session, const std::filesystem::path& target,
                                          const ExportWriter& writer);

// What an export through the table of file formats came to: the writer's answer (its bytes
// dropped), and how the write went when the format took the font.
struct FormatExportOutcome {
  ExportResult Result;
  WriteResult Write = WriteResult::Written;
};
// Writes the loaded font (a Unicode font as ExportJob::Unicode) to `target` in `format`, named
// after the target's file name, with the document's own settings; `tag` tags the C source's
// identifiers. A format that refuses the font writes nothing; its reason is the outcome's Refusal.
// Nothing when there is no font or the target has no file name.
std::optional<FormatExportOutcome> ExportDocumentAs(EditSession& session, const FileFormat& format,
                                                    const std::filesystem::path& target,
                                                    const FormatOptions& options,
                                                    const std::string& timeStamp,
                                                    const std::string& tag = {});

}  // namespace tobrin
