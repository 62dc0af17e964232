/*
 * Opens, saves and exports fonts as bytes in memory. Opening passes an empty path as the file,
 * saving returns the session's file image, and exporting hands the held font to the format's
 * writer.
 */
#include "session/stream_commands.h"

#include "font/unicode_font_file.h"
#include "session/edit_session.h"
#include "session/file_commands.h"

namespace tobrin {

ReadResult OpenDocumentBytes(EditSession& session, std::span<const std::byte> bytes,
                             const std::string& name, std::string* reason) {
  return OpenFontBytes(session, bytes, {}, name, reason);
}

// The font in its own layout, as SaveDocumentAs writes it.
std::vector<std::byte> SaveDocumentBytes(EditSession& session) {
  // Stored before FileImage is taken, so that the bytes carry the current output name.
  StoreText(session.MutableDocument().OutFileName, session.OutputName());
  SessionCommand command(session);
  session.SetModified(false);
  return session.FileImage();
}

std::optional<ExportResult> ExportDocumentBytes(const EditSession& session,
                                                const FileFormat& format, ExportJob job) {
  if (!CanExport(session)) return std::nullopt;
  job.Doc = &session.Document();
  job.Unicode = session.HeldUnicodeFont();
  return format.Write(job);
}

}  // namespace tobrin
