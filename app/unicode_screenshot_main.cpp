// Draws the pictures of the window with a Unicode font, grabbed and written as PNGs into OUTDIR:
//   tobrin-unicode-screenshot OUTDIR [--unifont]
//   unicode-window.png     Latin-1, Greek and Cyrillic from DejaVu Sans at 12 points, Ж selected
//   unicode-go-to.png      the same window with the "Go to character" box over it
//   unicode-preview.png    the preview window on a line of those scripts
//   unicode-unifont.png    with --unifont: every character GNU Unifont has in the plane,
//                          scrolled to the CJK ideographs
// Run it under a display (xvfb-run -a) so the windows are drawn by the real platform.
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QThread>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/tobrin_application.h"
#include "font/char_list.h"
#include "main_futil/main_form.h"
#include "main_futil/preview_window.h"
#include "main_futil/qt_window_dialogs.h"
#include "main_futil/unicode_char_map.h"
#include "main_futil/unicode_character_entry.h"
#include "session/unicode_commands.h"

namespace {

using namespace tobrin;

// The window system resizes and paints the windows a moment after they are told to.
void Settle(QApplication& app) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 400) {
    app.processEvents();
    QThread::msleep(10);
  }
}

// The window as it draws itself: a window grown on the screen is not always drawn there in
// full when the screen is taken.
bool Save(const QPixmap& picture, const QString& path) {
  if (!picture.save(path)) {
    std::fprintf(stderr, "cannot write %s\n", path.toLocal8Bit().constData());
    return false;
  }
  return true;
}

// Imports the characters of `list` (ParseCharList) from the family into the window.
bool Import(TMainForm& window, const char* family, int points, const std::string& list) {
  std::string error;
  const std::optional<CharSet> set = ParseCharList(list, UnicodeBlocks(), &error);
  if (!set) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return false;
  }
  FontChoice choice;
  choice.Family = family;
  choice.PointSize = points;
  const std::vector<char32_t> codes = set->Codes();
  const UnicodeImportOutcome outcome = ImportUnicodeFamily(window.Session(), choice, codes);
  if (!outcome.imported) {
    std::fprintf(stderr, "%s\n", outcome.error.c_str());
    return false;
  }
  window.ShowImport({outcome.imported, outcome.error, {}, outcome.drawn});
  window.SetModified(false);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: tobrin-unicode-screenshot OUTDIR [--unifont]\n");
    return 2;
  }
  const bool unifont = argc > 2 && std::string(argv[2]) == "--unifont";
  const QDir out(QString::fromLocal8Bit(argv[1]));
  TobrinApplication app(argc, argv);
  QtWindowDialogs dialogs;
  auto doc = std::make_unique<FontDocument>();
  TMainForm window(*doc, dialogs);
  // Shown once the font is in: the window grows for the map's labels, and a window grown on
  // screen is drawn there only later.
  if (!Import(window, "DejaVu Sans", 12,
              "Basic Latin, Latin-1 Supplement, Greek and Coptic, Cyrillic, U+20AC, "
              "U+2190-U+2193")) {
    return 1;
  }
  window.Session().SelectChar(U'\u0416');
  window.show();
  Settle(app);
  if (!Save(window.grab(), out.filePath(QStringLiteral("unicode-window.png")))) return 1;

  QInputDialog* box = NewGoToCharacterDialog(&window, QStringLiteral("U+03A9"));
  box->show();
  box->move(window.geometry().center() - QPoint(box->width() / 2, box->height() / 2));
  Settle(app);
  QPixmap both = window.grab();
  {
    QPainter painter(&both);
    painter.drawPixmap(box->geometry().topLeft() - window.geometry().topLeft(), box->grab());
    painter.setPen(Qt::darkGray);
    painter.drawRect(
        QRect(box->geometry().topLeft() - window.geometry().topLeft(), box->size() - QSize(1, 1)));
  }
  if (!Save(both, out.filePath(QStringLiteral("unicode-go-to.png")))) return 1;
  box->close();
  delete box;

  window.PreviewAndSpacing1Click();
  PreviewWindow* preview = window.Preview();
  preview->edtText->setText(
      QString::fromUtf8("25 \xC2\xB0"
                        "C \xE2\x82\xAC"
                        "5 \xE2\x86\x90\xE2\x86\x92\n\xCE\x91\xCE\xB8\xCE\xAE\xCE\xBD"
                        "\xCE\xB1 \xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0 \xE4\xB8\xAD"));
  preview->cbDisplay->setCurrentText(QStringLiteral("240 x 64"));
  Settle(app);
  if (!Save(preview->grab(), out.filePath(QStringLiteral("unicode-preview.png")))) return 1;
  preview->close();

  if (unifont) {
    window.hide();
    if (!Import(window, "Unifont", 12, "U+0020-U+D7FF, U+E000-U+FFFD")) return 1;
    window.Session().SelectChar(U'\u4E2D');
    window.show();
    Settle(app);
    if (!Save(window.grab(), out.filePath(QStringLiteral("unicode-unifont.png")))) return 1;
  }
  return 0;
}
