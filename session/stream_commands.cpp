#include "session/stream_commands.h"

#include "font/unicode_font_file.h"
#include "session/edit_session.h"
#include "session/file_commands.h"

namespace tobrin {

ReadResult OpenDocumentBytes(EditSession& session, std::span<const std::byte> bytes,
                             const std::string& name, std::string* reason) {
  return OpenFontBytes(session, bytes, {}, name, reason);
}

std::vector<std::byte> SaveDocumentBytes(EditSession& session) {
  if (session.HoldsUnicode()) {
    // A Unicode font in its own layout, as SaveDocumentAs writes it.
    UnicodeFont font = session.Unicode();
    StoreText(font.OutFileName, session.OutputName());
    session.MutableDocument().OutFileName = font.OutFileName;
    SessionCommand command(session);
    session.SetModified(false);
    return SerializeUnicodeFontFile(font);
  }
  StoreText(session.MutableDocument().OutFileName, session.OutputName());
  SessionCommand command(session);
  session.SetModified(false);
  return SerializeFontFile(session.Document());
}

std::optional<ExportResult> ExportDocumentBytes(const EditSession& session,
                                                const FileFormat& format, ExportJob job) {
  if (!CanExport(session)) return std::nullopt;
  job.Doc = &session.Document();
  job.Unicode = session.HoldsUnicode() ? &session.Unicode() : nullptr;
  return format.Write(job);
}

}  // namespace tobrin
