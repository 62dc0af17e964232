/*
 * Moves whole fonts between files and the session: New, Open, Save, the output name and exports.
 * Opening picks a reader by the bytes' signature, and either kind of font ends in EnterOpenedFont,
 * which resets name, history, selection and modified flag. Saving writes the session's file image
 * first and changes the session's file state only after the write succeeded. Exports reach the
 * disk through a writer callback that ExportDocument calls once a font and a file name are
 * present. Commands nest here, so observers hear of a whole operation once, at the outermost
 * Finish.
 */
#include "session/file_commands.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "export/file_formats.h"
#include "font/safe_file_writer.h"
#include "font/unicode_font_file.h"
#include "session/edit_session.h"

namespace tobrin {

namespace {

// Reads into a local font, so damaged bytes return before the session is touched and its present
// font stays.
ReadResult OpenUnicodeBytes(EditSession& session, std::span<const std::byte> bytes,
                            const std::filesystem::path& file, const std::string& name,
                            std::string* reason) {
  UnicodeFont font;
  std::string error;
  if (!ReadUnicodeFontBytes(font, bytes, &error)) {
    if (reason != nullptr) *reason = error;
    return ReadResult::NotFontFile;
  }
  EnterOpenedUnicodeFont(session, std::move(font), file, name);
  return ReadResult::Read;
}

// The font in its own layout; the document keeps the new output name only once the file is
// written.
WriteResult WriteDocumentFile(EditSession& session, const std::filesystem::path& path) {
  // FileImage takes the names from the document, so the new output name has to be in place before
  // the image is built. A failed write puts the previous field back.
  TextField& stored = session.MutableDocument().OutFileName;
  const TextField previous = stored;
  StoreText(stored, session.OutputName());
  const WriteResult written = WriteFileSafely(path, session.FileImage());
  if (written != WriteResult::Written) stored = previous;
  return written;
}

}  // namespace

// Opens no command of its own: the caller holds one around it, or the observers would be told in
// pieces. The document must already carry the read font's names, because the output name is taken
// from OutFileName. Clearing the modified flag comes last, so nothing done on the way can leave a
// freshly opened font marked as changed.
void EnterOpenedFont(EditSession& session, const std::filesystem::path& file,
                     const std::string& name) {
  session.Tell(Changed::Glyphs);
  session.Tell(Changed::CellSize);
  session.Tell(Changed::Settings);
  session.SetOutputNameValue(TextOf(session.Document().OutFileName));
  session.SetFontLoaded(true);
  session.StartNewHistory();
  session.SelectFirst();
  session.SetCurrentFile(file);
  session.SetDocumentName(name);
  session.SetModified(false);
}

void EnterOpenedUnicodeFont(EditSession& session, UnicodeFont font,
                            const std::filesystem::path& file, const std::string& name) {
  SessionCommand command(session);
  // Comes first because it copies the font's names into the document, where EnterOpenedFont looks
  // for the output name.
  session.TakeUnicodeFont(std::move(font));
  EnterOpenedFont(session, file, name);
}

bool CanSave(const EditSession& session) { return session.FontLoaded(); }
bool CanExport(const EditSession& session) { return session.FontLoaded(); }
bool SavesInPlace(const EditSession& session) { return !session.CurrentFile().empty(); }
bool NeedsSaveQuestion(const EditSession& session) { return session.Modified(); }

void TakeFilledDocument(EditSession& session) {
  SessionCommand command(session);
  // Has to precede Select(0): while a Unicode font is held, Select looks for a character with that
  // code instead of glyph 0.
  session.LeaveUnicode();
  session.Tell(Changed::Glyphs);
  session.Tell(Changed::CellSize);
  session.Tell(Changed::Settings);
  session.SetFontLoaded(true);
  session.StartNewHistory();
  session.Select(0);
}

// Tells of the glyphs only, as cell size and settings are kept.
void NewDocument(EditSession& session) {
  SessionCommand command(session);
  session.LeaveUnicode();
  ClearGlyphTable(session.MutableDocument());
  session.Tell(Changed::Glyphs);
  session.SetFontLoaded(false);
  session.StartNewHistory();
  session.SetCurrentFile({});
  session.SetDocumentName("NONE");
  session.SetModified(false);
}

ReadResult OpenFontBytes(EditSession& session, std::span<const std::byte> bytes,
                         const std::filesystem::path& file, const std::string& name,
                         std::string* reason) {
  if (HasUnicodeSignature(bytes)) return OpenUnicodeBytes(session, bytes, file, name, reason);
  // The code-page reader fills the session's document directly, unlike the Unicode path. The
  // command starts only after a successful read, so a refused file notifies no observer.
  const ReadResult read = ReadFontBytes(session.MutableDocument(), bytes, reason);
  if (read != ReadResult::Read) return read;
  SessionCommand command(session);
  session.LeaveUnicode();
  EnterOpenedFont(session, file, name);
  return read;
}

ReadResult OpenDocument(EditSession& session, const std::filesystem::path& path,
                        std::string* reason) {
  std::vector<std::byte> bytes;
  // A nonzero result is a system error number, which strerror turns into the reason.
  if (const int error = ReadFileBytes(path, kFontFileReadLimit, bytes); error != 0) {
    if (reason != nullptr) *reason = std::strerror(error);
    return ReadResult::CannotOpen;
  }
  return OpenFontBytes(session, bytes, path, path.filename().string(), reason);
}

WriteResult SaveDocumentAs(EditSession& session, const std::filesystem::path& path) {
  const WriteResult written = WriteDocumentFile(session, path);
  // Returning here keeps the current file, the shown name and the modified flag as they were, so
  // unsaved work still counts as unsaved.
  if (written != WriteResult::Written) return written;
  SessionCommand command(session);
  session.SetCurrentFile(path);
  session.SetDocumentName(path.filename().string());
  session.SetModified(false);
  return written;
}

// Expects a current file, so callers check SavesInPlace first. The path is copied because
// SaveDocumentAs sets the very field CurrentFile refers to.
WriteResult SaveDocument(EditSession& session) {
  const std::filesystem::path path = session.CurrentFile();
  return SaveDocumentAs(session, path);
}

void SetOutputNameAsTyped(EditSession& session, std::string_view name) {
  SessionCommand command(session);
  session.SetOutputNameValue(std::string(name));
}

void SetOutputName(EditSession& session, std::string_view name) {
  std::string text(name);
  // Only the space character is replaced: "my font" becomes "my_font", while a tab stays.
  std::replace(text.begin(), text.end(), ' ', '_');
  SessionCommand command(session);
  session.SetOutputNameValue(std::move(text));
}

bool TakeOutputNameFrom(EditSession& session, const std::filesystem::path& target) {
  const std::string name = target.filename().string();
  // Exporting again under the same name starts no command and leaves the modified flag alone.
  if (name != session.OutputName()) {
    SessionCommand command(session);
    session.SetOutputNameValue(name);
    session.SetModified(true);
    session.Tell(Changed::FileState);
  }
  return !name.empty();
}

std::optional<WriteResult> ExportDocument(EditSession& session, const std::filesystem::path& target,
                                          const ExportWriter& writer) {
  // An empty result means the writer was never called, which callers can tell apart from a write
  // that failed.
  if (!CanExport(session) || target.filename().empty()) return std::nullopt;
  return writer(session.Document(), target, session.OutputName());
}

// Wraps the format as an ExportWriter. The writer's signature carries only the document, so the
// lambda fetches the Unicode font from the session, and it fills `outcome` by reference while
// ExportDocument runs.
std::optional<FormatExportOutcome> ExportDocumentAs(EditSession& session, const FileFormat& format,
                                                    const std::filesystem::path& target,
                                                    const FormatOptions& options,
                                                    const std::string& timeStamp,
                                                    const std::string& tag) {
  FormatExportOutcome outcome;
  const std::optional<WriteResult> written = ExportDocument(
      session, target,
      [&](const FontDocument& doc, const std::filesystem::path& path, const std::string&) {
        ExportJob job;
        job.Doc = &doc;
        job.OutputName = path.filename().string();
        job.Tag = tag;
        job.TimeStamp = timeStamp;
        job.Options = options;
        job.Unicode = session.HeldUnicodeFont();
        outcome.Result = format.Write(job);
        // A refusal also comes back as Written, so callers must look at Result before they trust
        // Write.
        if (!outcome.Result.Ok()) return WriteResult::Written;  // nothing to write
        // The bytes are moved out so the outcome does not carry the whole file back; clear() then
        // gives the moved-from string a definite empty state.
        const std::string bytes = std::move(outcome.Result.Bytes);
        outcome.Result.Bytes.clear();
        return WriteFileSafely(path, std::as_bytes(std::span(bytes)));
      });
  if (!written) return std::nullopt;
  outcome.Write = *written;
  return outcome;
}

}  // namespace tobrin
