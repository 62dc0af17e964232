// Draws the README's picture of the window: the real main window with a font in it,
// grabbed and written as a PNG.
//   tobrin-screenshot OUT.png [FONT.tbrn] [--menu TITLE]
//   tobrin-screenshot OUT.png [FONT.tbrn] --preview [--text TEXT] [--display WxH] [--zoom N]
//                     [--grid] [--desktop]
// Without a font file it draws DejaVu Sans at 12 points into the document, as an import
// does. With --menu, the drop-down of the menu bar entry TITLE is open in the picture. With
// --preview, the picture is the "Preview and spacing" window instead, set as the options say
// ("\n" in TEXT starts a new line); --desktop takes the whole screen, the main window with it.
// Run it under a display (xvfb-run -a) so the window is drawn by the real platform.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/tobrin_application.h"
#include "font/font_file.h"
#include "import/font_import.h"
#include "main_futil/main_form.h"
#include "main_futil/preview_window.h"
#include "main_futil/qt_window_dialogs.h"
#include "platform/widgets/spin_edit.h"

namespace {

// Fills the document and returns the document's name, or nothing on failure.
std::optional<QString> LoadDocument(tobrin::FontDocument& doc, int argc, char** argv,
                                    QString* outputName) {
  if (argc > 2) {
    if (tobrin::ReadFontFile(doc, argv[2]) != tobrin::ReadResult::Read) return std::nullopt;
    *outputName = QString::fromStdString(tobrin::TextOf(doc.OutFileName));
    return QString::fromLocal8Bit(argv[2]).section(QLatin1Char('/'), -1);
  }
  tobrin::FontChoice choice;
  choice.Family = "DejaVu Sans";
  choice.PointSize = 12;
  std::string error;
  const auto name = tobrin::ImportFont(doc, choice, &error);
  if (!name) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return std::nullopt;
  }
  *outputName = QString::fromStdString(*name);
  return QString::fromStdString(tobrin::ImportDocumentName(*name));
}

}  // namespace

// The drop-down of the menu bar entry `title`, or nothing.
QMenu* MenuTitled(const tobrin::TMainForm& window, const QString& title) {
  for (QAction* action : window.menuMain->actions()) {
    if (action->text() == title && action->menu() != nullptr) return action->menu();
  }
  return nullptr;
}

// How the preview window is set for its picture.
struct PreviewShot {
  bool Wanted = false;
  QString Text;  // empty keeps the sample line
  QString Display;
  int Zoom = 3;
  bool Grid = false;
  bool Desktop = false;  // the whole screen, main window and preview together
};

// Takes the preview's options out of argv (they may stand anywhere after OUT.png); false for
// an option without its value.
bool TakePreviewOptions(int& argc, char** argv, PreviewShot& shot) {
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool withValue = arg == "--text" || arg == "--display" || arg == "--zoom";
    if (withValue && i + 1 >= argc) return false;
    if (arg == "--preview") {
      shot.Wanted = true;
    } else if (arg == "--grid") {
      shot.Grid = true;
    } else if (arg == "--desktop") {
      shot.Desktop = true;
    } else if (arg == "--text") {
      // "\n" typed in the text is a line break, as in tobrin-cli render.
      shot.Text = QString::fromUtf8(argv[++i]).replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    } else if (arg == "--display") {
      shot.Display = QString::fromUtf8(argv[++i]);
    } else if (arg == "--zoom") {
      shot.Zoom = std::atoi(argv[++i]);
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  return true;
}

int main(int argc, char** argv) {
  PreviewShot shot;
  const bool optionsRead = TakePreviewOptions(argc, argv, shot);
  // "--menu TITLE" may stand last; the other arguments keep their places.
  QString menuTitle;
  if (argc >= 4 && std::string(argv[argc - 2]) == "--menu") {
    menuTitle = QString::fromLocal8Bit(argv[argc - 1]);
    argc -= 2;
  }
  if (argc < 2 || !optionsRead) {
    std::fprintf(stderr,
                 "usage: tobrin-screenshot OUT.png [FONT.tbrn] [--menu TITLE]\n"
                 "       tobrin-screenshot OUT.png [FONT.tbrn] --preview [--text TEXT] "
                 "[--display WxH] [--zoom N] [--grid] [--desktop]\n");
    return 2;
  }
  tobrin::TobrinApplication app(argc, argv);
  tobrin::QtWindowDialogs dialogs;
  auto doc = std::make_unique<tobrin::FontDocument>();
  tobrin::TMainForm window(*doc, dialogs);

  QString outputName;
  const auto documentName = LoadDocument(*doc, argc, argv, &outputName);
  if (!documentName) return 1;

  // The spin edits show the loaded size without changing it, as opening a file does.
  const int width = doc->Params.CellWidth;
  const int height = doc->Params.CellHeight;
  auto onW = std::exchange(window.seW->OnChange, nullptr);
  auto onH = std::exchange(window.seH->OnChange, nullptr);
  window.seW->SetValue(width);
  window.seH->SetValue(height);
  window.seW->OnChange = onW;
  window.seH->OnChange = onH;

  window.edtOutFont->setText(outputName);
  window.EnterFontLoaded();
  tobrin::DocumentName = *documentName;
  window.SetModified(false);
  window.show();
  app.processEvents();
  window.SelectCell(1, 4);  // the letter A
  app.processEvents();

  QMenu* menu = nullptr;
  if (!menuTitle.isEmpty()) {
    menu = MenuTitled(window, menuTitle);
    if (menu == nullptr) {
      std::fprintf(stderr, "no menu %s\n", argv[argc + 1]);
      return 1;
    }
    window.menuMain->setActiveAction(menu->menuAction());
    for (int i = 0; i < 10; ++i) app.processEvents();
  }

  if (shot.Wanted) {
    window.PreviewAndSpacing1Click();
    tobrin::PreviewWindow* preview = window.Preview();
    if (!shot.Text.isEmpty()) preview->edtText->setText(shot.Text);
    if (!shot.Display.isEmpty()) preview->cbDisplay->setCurrentText(shot.Display);
    preview->cbZoom->setCurrentIndex(preview->cbZoom->findData(shot.Zoom));
    preview->cbGrid->setChecked(shot.Grid);
    for (int i = 0; i < 10; ++i) app.processEvents();
    QPixmap picture;
    if (QScreen* screen = preview->screen()) {
      picture = shot.Desktop ? screen->grabWindow(0) : screen->grabWindow(preview->winId());
    }
    if (picture.isNull()) picture = preview->grab();
    if (!picture.save(QString::fromLocal8Bit(argv[1]))) {
      std::fprintf(stderr, "cannot write %s\n", argv[1]);
      return 1;
    }
    return 0;
  }

  // What the screen shows; grab() would paint the window once more, and a repaint of the
  // editor redraws the map without the selection frame. An open drop-down is a window of its
  // own, so the screen is taken where the window lies.
  QPixmap picture;
  if (QScreen* screen = window.screen()) {
    picture = menu != nullptr ? screen->grabWindow(
                                    0, window.frameGeometry().x(), window.frameGeometry().y(),
                                    window.frameGeometry().width(), window.frameGeometry().height())
                              : screen->grabWindow(window.winId());
  }
  if (picture.isNull()) picture = window.grab();
  if (!picture.save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
