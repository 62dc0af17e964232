// The program's open dialog remembers the last file of each kind (each filter) apart: after a
// BMP sheet was opened, the dialog for font files proposes no sheet, and each kind comes back
// to its own file. Driven through the real Qt file dialog, answered by a timer.
#include <QFileDialog>
#include <QTimer>
#include <fstream>

#include "main_futil/qt_window_dialogs.h"
#include "tests/support/qt_test_app.h"
#include "tests/support/temp_dir.h"

namespace tobrin::testing {
namespace {

const QString kSheets = QStringLiteral("Bitmap image (*.bmp);;All files (*.*)");
const QString kFonts = QStringLiteral("Font files (*.ttf *.pcf *.bdf);;All files (*.*)");

// What the dialog showed when it came up.
struct Shown {
  QString folder;
  QStringList selected;  // the file it proposes, as a full path; empty when none
};

class OpenDialogMemoryTest : public ::testing::Test {
 protected:
  OpenDialogMemoryTest() {
    EnsureApplication();
    std::filesystem::create_directory(dir / "sheets");
    std::filesystem::create_directory(dir / "fonts");
    for (const char* name : {"sheets/sheet-mod.bmp", "fonts/face.bdf", "fonts/other.bdf"}) {
      std::ofstream(dir / name) << "x";
    }
  }

  // Opens the dialog for `filter`, notes what it proposes, and picks `pick` (cancels when
  // empty).
  Shown Open(const QString& filter, const std::string& pick) {
    Shown shown;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      shown.folder = dialog->directory().absolutePath();
      for (const QString& file : dialog->selectedFiles()) {
        if (!QFileInfo(file).isDir()) shown.selected << file;
      }
      if (pick.empty()) {
        dialog->reject();
      } else {
        dialog->selectFile(Path(pick));
        static_cast<QDialog*>(dialog)->accept();  // QFileDialog's own, which takes the file
      }
    });
    const std::optional<QString> chosen = dialogs.GetOpenFileName(nullptr, filter);
    EXPECT_EQ(chosen.has_value(), !pick.empty());
    if (chosen) {
      EXPECT_EQ(*chosen, Path(pick));
    }
    return shown;
  }

  QString Path(const std::string& name) const {
    return QString::fromStdString((dir / name).string());
  }

  TempDir dir;
  QtWindowDialogs dialogs;
};

TEST_F(OpenDialogMemoryTest, EachKindProposesOnlyItsOwnFile) {
  Open(kSheets, "sheets/sheet-mod.bmp");

  // The first font file dialog: the folder last used, but not the sheet.
  const Shown firstFont = Open(kFonts, "fonts/face.bdf");
  EXPECT_TRUE(firstFont.selected.isEmpty()) << firstFont.selected.join(u' ').toStdString();
  EXPECT_EQ(firstFont.folder, Path("sheets"));

  // Each kind comes back to its own last file, whatever was opened in between.
  const Shown sheet = Open(kSheets, "");
  EXPECT_EQ(sheet.selected, QStringList{Path("sheets/sheet-mod.bmp")});
  const Shown font = Open(kFonts, "");
  EXPECT_EQ(font.selected, QStringList{Path("fonts/face.bdf")});
}

}  // namespace
}  // namespace tobrin::testing
