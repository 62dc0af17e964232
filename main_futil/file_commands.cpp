// Open, Save and the prompt on closing the window.
#include <QFileInfo>
#include <QLineEdit>
#include <filesystem>

#include "font/font_file.h"
#include "main_futil/main_form.h"
#include "platform/widgets/spin_edit.h"

namespace tobrin {

namespace {

const QString kFontFileFilter = QStringLiteral("Tobrin files (*.tbrn);;All files (*.*)");

std::filesystem::path ToPath(const QString& path) { return path.toStdString(); }

QString NameWithoutFolder(const QString& path) { return path.section(QLatin1Char('/'), -1); }

// Any dot in the last path component counts as an extension, a trailing one included.
bool HasExtension(const QString& path) { return NameWithoutFolder(path).contains(QLatin1Char('.')); }

// A folder of that name is no file to replace: the write then reports that it cannot open it.
bool FileExists(const QString& path) {
  const QFileInfo info(path);
  return info.exists() && !info.isDir();
}

}  // namespace

// Replaces the whole document without asking, also over unsaved changes. A file that cannot
// be read or is no font file changes nothing.
void TMainForm::tbOpenFileClick(QObject*) {
  const std::optional<QString> path = dialogs_.GetOpenFileName(this, kFontFileFilter);
  if (!path) return;

  switch (ReadFontFile(doc_, ToPath(*path))) {
    case ReadResult::CannotOpen:
      dialogs_.ShowMessage(this, QStringLiteral("Can't open file for read"));
      return;
    case ReadResult::NotFontFile:
      dialogs_.ShowMessage(this, QStringLiteral("File format not supported"));
      return;
    case ReadResult::Read:
      break;
  }

  edtOutFont->setText(QString::fromStdString(TextOf(doc_.OutFileName)));

  // The spin edits show the cell size clamped to their ranges, while the document keeps the
  // values read from the file: no change handler may run here.
  ShowCellSizeQuietly();

  // The map's picture is an 8-bit palette bitmap at all times.
  EnterFontLoaded();
  GiveWindowFocus();
  DocumentName = NameWithoutFolder(*path);
  SetModified(false);
}

// The whole save, dialog included. The unsaved-changes flag is cleared only when the file
// was written; a cancel, a No to the overwrite question or a failed write change nothing.
void TMainForm::tbSaveFileClick(QObject*) {
  const std::optional<QString> chosen =
      dialogs_.GetSaveFileName(this, DocumentName, kFontFileFilter);
  if (!chosen) return;

  QString path = *chosen;
  if (!HasExtension(path)) path += QStringLiteral(".tbrn");

  if (FileExists(path) &&
      dialogs_.AskWarning(this, QStringLiteral("File exist. Rewrite?"), false) !=
          WindowDialogs::Answer::Yes) {
    return;
  }

  if (!ReportWrite(WriteFontFile(doc_, ToPath(path), edtOutFont->text().toStdString()))) return;

  DocumentName = NameWithoutFolder(path);
  SetModified(false);
}

// Runs on every way of closing the window. Yes saves but keeps the window open, also after
// a successful save; the next close asks again only if the changes are still unsaved.
void TMainForm::FormClose(QObject*, CloseAction& Action) {
  if (!Modified) return;
  switch (dialogs_.AskWarning(this, QStringLiteral("File no save. Save?"), true)) {
    case WindowDialogs::Answer::Yes:
      Action = CloseAction::None;
      tbSaveFileClick(nullptr);
      return;
    case WindowDialogs::Answer::No:
      return;
    case WindowDialogs::Answer::Cancel:
      Action = CloseAction::None;
      return;
  }
}

bool TMainForm::ReportWrite(WriteResult result) {
  switch (result) {
    case WriteResult::CannotOpen:
      dialogs_.ShowMessage(this, QStringLiteral("Can't open file for write"));
      return false;
    case WriteResult::WriteFailed:
      dialogs_.ShowMessage(this, QStringLiteral("Can't write file"));
      return false;
    case WriteResult::Written:
      break;
  }
  return true;
}

}  // namespace tobrin
