#include "session/stream_commands.h"

#include "session/edit_session.h"
#include "session/file_commands.h"

namespace tobrin {

ReadResult OpenDocumentBytes(EditSession& session, std::span<const std::byte> bytes,
                             const std::string& name) {
  const ReadResult read = ReadFontBytes(session.MutableDocument(), bytes);
  if (read != ReadResult::Read) return read;
  SessionCommand command(session);
  session.LeaveUnicode();
  EnterOpenedFont(session, {}, name);
  return read;
}

std::vector<std::byte> SaveDocumentBytes(EditSession& session) {
  StoreText(session.MutableDocument().OutFileName, session.OutputName());
  SessionCommand command(session);
  session.SetModified(false);
  return SerializeFontFile(session.Document());
}

std::optional<ExportResult> ExportDocumentBytes(const EditSession& session,
                                                const FileFormat& format, ExportJob job) {
  if (!CanExport(session)) return std::nullopt;
  job.Doc = &session.Document();
  job.Unicode = nullptr;
  return format.Write(job);
}

}  // namespace tobrin
