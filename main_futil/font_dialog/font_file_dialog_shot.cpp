// Draws the README's picture of the font dialog over a font file's faces, grabbed and
// written as a PNG:
//   tobrin-font-file-dialog-shot OUT.png FONTFILE [POINTS [CHARSET]]
// Run it under a display (xvfb-run -a) so the dialog is drawn by the real platform.
#include <QApplication>
#include <QFile>
#include <QFont>
#include <QPixmap>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "main_futil/font_dialog/font_dialog.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s OUT.png FONTFILE [POINTS [CHARSET]]\n", argv[0]);
    return 2;
  }
  QApplication app(argc, argv);
  QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
  const std::string path = argv[2];
  std::string error;
  const auto faces = tobrin::ReadFileFaces(path, &error);
  if (!faces) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  const int points = argc > 3 ? std::atoi(argv[3]) : 12;
  const int charset = argc > 4 ? std::atoi(argv[4]) : 0;
  tobrin::FontDialog dialog(
      *faces, {path, faces->front().Index, tobrin::ChoiceOfFace(faces->front(), points, charset)});
  dialog.show();
  if (!QTest::qWaitForWindowExposed(&dialog)) return 1;
  QTest::qWait(200);
  if (!dialog.grab().save(QFile::decodeName(argv[1]))) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
