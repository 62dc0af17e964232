// Open, Save and the prompt on closing the window.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <filesystem>
#include <string>

#include "font/font_file.h"
#include "main_futil/error_box.h"
#include "main_futil/main_form.h"
#include "main_futil/qt_file_names.h"
#include "main_futil/side_export.h"
#include "main_futil/status_texts.h"
#include "platform/widgets/spin_edit.h"
#include "session/file_commands.h"

namespace tobrin {

namespace {

const QString kFontFileFilter = QStringLiteral("Tobrin files (*.tbrn);;All files (*.*)");

std::filesystem::path ToPath(const QString& path) { return path.toStdString(); }

// Any dot in the last path component counts as an extension, a trailing one included.
bool HasExtension(const QString& path) { return NamePart(path).contains(QLatin1Char('.')); }

QString SavedText(const QString& path) { return QStringLiteral("Saved %1").arg(NamePart(path)); }

}  // namespace

// Replaces the whole document, once unsaved changes are saved or given up. A file that
// cannot be read or is no font file changes nothing.
void TMainForm::tbOpenFileClick(QObject*) {
  if (!OfferToSaveChanges()) return;
  const std::optional<QString> path = dialogs_.GetOpenFileName(this, kFontFileFilter);
  if (!path) return;
  OpenDocument(*path);
}

void TMainForm::OpenRecentFile(const QString& path) {
  if (!OfferToSaveChanges()) return;
  if (!OpenDocument(path)) {
    recentFiles_.Remove(path);
    RebuildRecentFilesMenu();
  }
}

// The spin edits show the cell size clamped to their ranges, while the document keeps the
// values read from the file.
bool TMainForm::OpenDocument(const QString& path) {
  std::string reason;
  const ReadResult read = tobrin::OpenDocument(session_, ToPath(path), &reason);
  if (read != ReadResult::Read) {
    // The system's reason for a file that cannot be read, the reader's for one that is no
    // font or a damaged one, below the message and the file's path.
    dialogs_.ShowMessage(
        this, ReasonText(QStringFromUtf8(ResultMessage(read)), path, QStringFromUtf8(reason)));
    return false;
  }
  EnterFontLoaded();
  GiveWindowFocus();
  RememberFile(path);
  ShowStatus(QStringLiteral("Opened %1").arg(NamePart(path)));
  return true;
}

QString TMainForm::CurrentFilePath() const {
  return QString::fromStdString(session_.CurrentFile().string());
}

void TMainForm::RememberFile(const QString& path) {
  dialogMemory_.RememberFile(path);
  recentFiles_.Add(path);
  RebuildRecentFilesMenu();
}

void TMainForm::tbSaveFileClick(QObject*) { SaveDocument(); }

// The user's own file, so it is replaced without asking.
void TMainForm::Save1Click(QObject*) {
  if (!SavesInPlace(session_)) {
    SaveDocument();
    return;
  }
  const QString path = CurrentFilePath();
  if (!ReportWrite(tobrin::SaveDocument(session_), path, SavedText(path))) return;
  RememberFile(path);
}

// The unsaved-changes flag is cleared only when the file was written; a cancel, a No to the
// overwrite question or a failed write change nothing. The dialog opens on the document's
// name in the folder of the file last opened or saved, so that saving what was opened
// replaces that file.
bool TMainForm::SaveDocument() {
  const std::optional<QString> chosen =
      dialogs_.GetSaveFileName(this, dialogMemory_.InLastFileFolder(DocumentName), kFontFileFilter);
  if (!chosen) return false;

  QString path = *chosen;
  if (!HasExtension(path)) path += QStringLiteral(".tbrn");

  if (!AllowOverwrite(this, dialogs_, path)) return false;

  if (!ReportWrite(SaveDocumentAs(session_, ToPath(path)), path, SavedText(path))) return false;
  RememberFile(path);
  return true;
}

void TMainForm::RebuildRecentFilesMenu() {
  Recentfiles1->clear();
  const QStringList paths = recentFiles_.Paths();
  for (const QString& path : paths) {
    // An "&" in a menu text marks the key of the entry; doubled it shows as itself.
    QString text = path;
    text.replace(QLatin1Char('&'), QStringLiteral("&&"));
    QAction* entry = Recentfiles1->addAction(text);
    connect(entry, &QAction::triggered, this, [this, path] { OpenRecentFile(path); });
  }
  Recentfiles1->setEnabled(!paths.isEmpty());
}

// Runs on every way of closing the window. The window closes after No, and after Yes once
// the file was written; a cancelled or failed save keeps it open with its changes.
void TMainForm::FormClose(QObject*, CloseAction& Action) {
  if (!OfferToSaveChanges()) Action = CloseAction::None;
}

// The question New, Open, Import and closing the window ask before the document goes.
bool TMainForm::OfferToSaveChanges() {
  if (!NeedsSaveQuestion(session_)) return true;
  switch (dialogs_.AskWarning(this, QStringLiteral("File no save. Save?"), true)) {
    case WindowDialogs::Answer::Yes:
      return SaveDocument();
    case WindowDialogs::Answer::No:
      return true;
    case WindowDialogs::Answer::Cancel:
      return false;
  }
  return false;
}

bool TMainForm::ReportWrite(WriteResult result, const QString& path, const QString& done) {
  if (result == WriteResult::Written) {
    ShowStatus(done);
    return true;
  }
  dialogs_.ShowMessage(this,
                       FailureText(QStringFromUtf8(ResultMessage(result)), path, LastWriteError()));
  return false;
}

void TMainForm::ShowStatus(const QString& text) { StatusBar1->showMessage(text); }

}  // namespace tobrin
