// The program: the application object, the main window, the About box, the event loop.
// It takes nothing from its command line and always exits with 0.
#include <exception>

#include "about_unit/about_box.h"
#include "app/tobrin_application.h"
#include "artwork/artwork.h"
#include "font/font_document.h"
#include "main_futil/error_box.h"
#include "main_futil/main_form.h"
#include "main_futil/qt_window_dialogs.h"

int main(int argc, char** argv) {
  tobrin::DocumentName.clear();
  tobrin::TobrinApplication app(argc, argv);
  app.setWindowIcon(tobrin::ArtworkIcon(QStringLiteral("app")));
  try {
    tobrin::QtWindowDialogs dialogs;
    tobrin::TMainForm window(tobrin::ProgramDocument(), dialogs);
    tobrin::TFormAbout about;  // hidden until About is chosen
    tobrin::FormAbout = &about;
    window.show();
    app.exec();
    tobrin::FormAbout = nullptr;
  } catch (const std::exception& error) {
    // Start-up itself failed: say why, then end.
    tobrin::ShowErrorBox(QString::fromLocal8Bit(error.what()));
  } catch (...) {
    tobrin::ShowErrorBox(QString());
  }
  return 0;
}
