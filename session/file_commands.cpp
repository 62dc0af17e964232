#include "session/file_commands.h"

#include <algorithm>
#include <span>

#include "export/file_formats.h"
#include "session/edit_session.h"

namespace tobrin {

bool CanSave(const EditSession& session) { return session.FontLoaded(); }
bool CanExport(const EditSession& session) { return session.FontLoaded(); }
bool SavesInPlace(const EditSession& session) { return !session.CurrentFile().empty(); }
bool NeedsSaveQuestion(const EditSession& session) { return session.Modified(); }

void TakeFilledDocument(EditSession& session) {
  SessionCommand command(session);
  session.Tell(Changed::Glyphs);
  session.Tell(Changed::CellSize);
  session.Tell(Changed::Settings);
  session.SetFontLoaded(true);
  session.StartNewHistory();
  session.Select(0);
}

void NewDocument(EditSession& session) {
  SessionCommand command(session);
  ClearGlyphTable(session.MutableDocument());
  session.Tell(Changed::Glyphs);
  session.SetFontLoaded(false);
  session.StartNewHistory();
  session.SetCurrentFile({});
  session.SetDocumentName("NONE");
  session.SetModified(false);
}

ReadResult OpenDocument(EditSession& session, const std::filesystem::path& path) {
  const ReadResult read = ReadFontFile(session.MutableDocument(), path);
  if (read != ReadResult::Read) return read;
  SessionCommand command(session);
  session.Tell(Changed::Glyphs);
  session.Tell(Changed::CellSize);
  session.Tell(Changed::Settings);
  session.SetOutputNameValue(TextOf(session.Document().OutFileName));
  session.SetFontLoaded(true);
  session.StartNewHistory();
  session.Select(0);
  session.SetCurrentFile(path);
  session.SetDocumentName(path.filename().string());
  session.SetModified(false);
  return read;
}

WriteResult SaveDocumentAs(EditSession& session, const std::filesystem::path& path) {
  const WriteResult written = WriteFontFile(session.MutableDocument(), path, session.OutputName());
  if (written != WriteResult::Written) return written;
  SessionCommand command(session);
  session.SetCurrentFile(path);
  session.SetDocumentName(path.filename().string());
  session.SetModified(false);
  return written;
}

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
  std::replace(text.begin(), text.end(), ' ', '_');
  SessionCommand command(session);
  session.SetOutputNameValue(std::move(text));
}

bool TakeOutputNameFrom(EditSession& session, const std::filesystem::path& target) {
  const std::string name = target.filename().string();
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
  if (!CanExport(session) || target.filename().empty()) return std::nullopt;
  return writer(session.Document(), target, session.OutputName());
}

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
        outcome.Result = format.Write(job);
        if (!outcome.Result.Ok()) return WriteResult::Written;  // nothing to write
        const std::string bytes = std::move(outcome.Result.Bytes);
        outcome.Result.Bytes.clear();
        return WriteFileSafely(path, std::as_bytes(std::span(bytes)));
      });
  if (!written) return std::nullopt;
  outcome.Write = *written;
  return outcome;
}

}  // namespace tobrin
