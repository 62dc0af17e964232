// The export options dialog itself: one control for each option the format's row offers the
// window, showing the values it is given (or the defaults) and giving back what it shows; a
// list of characters that does not read keeps it open with the reason. With
// TOBRIN_EXPORT_OPTIONS_SHOTS=DIR each format's dialog is saved there as a picture.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <string>

#include "export/file_formats.h"
#include "main_futil/export_options_dialog.h"
#include "tests/support/qt_application.h"

namespace tobrin::testing {
namespace {

class ExportOptionsDialogTest : public ::testing::Test {
 protected:
  ExportOptionsDialogTest() { EnsureApplication(); }
};

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A dialog of every format with options: its controls are the row's, in order, and a dialog
// left as it opens gives back the values it was given, the defaults filled in.
TEST_F(ExportOptionsDialogTest, EachFormatsDialogShowsItsOptionsAndGivesThemBack) {
  for (const FileFormat& format : FileFormats()) {
    const std::vector<const ExportOption*> options = WindowOptionsOf(format);
    if (options.empty()) continue;
    const OptionValues initial = {{"chars", "0x20-0x7E"}, {"lvgl", "8"}, {"crop", "cell"}};
    ExportOptionsDialog dialog(nullptr, format, initial);
    EXPECT_EQ(dialog.windowTitle(), Text(format.Name) + QStringLiteral(" options"));
    OptionValues expected;
    for (const ExportOption* option : options) {
      QWidget* control = dialog.findChild<QWidget*>(Text(option->Name));
      ASSERT_NE(control, nullptr) << format.Id << " " << option->Name;
      const std::string name(option->Name);
      switch (option->Kind) {
        case OptionKind::Choice:
          ASSERT_NE(qobject_cast<QComboBox*>(control), nullptr);
          EXPECT_EQ(qobject_cast<QComboBox*>(control)->count(),
                    static_cast<int>(option->Choices.size()));
          expected[name] = initial.contains(name) ? initial.at(name) : std::string(option->Default);
          break;
        case OptionKind::Flag:
          ASSERT_NE(qobject_cast<QCheckBox*>(control), nullptr);
          EXPECT_FALSE(qobject_cast<QCheckBox*>(control)->isChecked()) << "not given";
          break;
        default:
          ASSERT_NE(qobject_cast<QLineEdit*>(control), nullptr);
          expected[name] = initial.contains(name) ? initial.at(name) : std::string();
      }
    }
    EXPECT_EQ(dialog.Values(), expected) << format.Id;
  }
}

// What the user sets is what the dialog gives.
TEST_F(ExportOptionsDialogTest, TheControlsSetTheValues) {
  ExportOptionsDialog dialog(nullptr, *FindFileFormat("raw"), {});
  dialog.findChild<QComboBox*>(QStringLiteral("scan"))->setCurrentIndex(1);
  dialog.findChild<QComboBox*>(QStringLiteral("bit-order"))->setCurrentIndex(1);
  dialog.findChild<QLineEdit*>(QStringLiteral("chars"))->setText(QStringLiteral("Basic Latin"));
  EXPECT_EQ(
      dialog.Values(),
      (OptionValues{
          {"scan", "columns"}, {"bit-order", "lsb"}, {"crop", "ink"}, {"chars", "Basic Latin"}}));
}

// OK on a list that does not read shows why and leaves the dialog open; a list that reads
// closes it.
TEST_F(ExportOptionsDialogTest, AListThatDoesNotReadKeepsTheDialogOpen) {
  ExportOptionsDialog dialog(nullptr, *FindFileFormat("gfx"), {{"chars", "0x7E-0x20"}});
  dialog.show();
  dialog.accept();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_NE(dialog.result(), QDialog::Accepted);
  QLabel* problem = nullptr;
  for (QLabel* label : dialog.findChildren<QLabel*>())
    if (label->text().startsWith(QStringLiteral("Characters:"))) problem = label;
  ASSERT_NE(problem, nullptr) << "the reason is shown";
  EXPECT_TRUE(problem->isVisible());

  dialog.findChild<QLineEdit*>(QStringLiteral("chars"))->setText(QStringLiteral("0x20-0x7E"));
  dialog.accept();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_FALSE(dialog.isVisible());
}

// Under a display server (xvfb-run), the pictures of the dialogs for the docs.
TEST_F(ExportOptionsDialogTest, PicturesOfEachFormatsDialog) {
  const QString folder = qEnvironmentVariable("TOBRIN_EXPORT_OPTIONS_SHOTS");
  if (folder.isEmpty()) GTEST_SKIP() << "TOBRIN_EXPORT_OPTIONS_SHOTS names no folder";
  QDir().mkpath(folder);
  for (const FileFormat& format : FileFormats()) {
    if (WindowOptionsOf(format).empty()) continue;
    ExportOptionsDialog dialog(nullptr, format, {{"chars", "Basic Latin,U+0410-U+044F"}});
    dialog.setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    dialog.show();
    QCoreApplication::processEvents();
    const QString path =
        folder + QStringLiteral("/export-options-") + Text(format.Id) + QStringLiteral(".png");
    EXPECT_TRUE(dialog.grab().save(path)) << path.toStdString();
  }
}

}  // namespace
}  // namespace tobrin::testing
