// The program: the application object, the main window, the About box, the event loop.
// `tobrin FILE.tbrn` opens the file at start, as Open file... would. It exits with 0, or
// with 2 for a command line it cannot read.
#include <QFileInfo>
#include <QTimer>
#include <exception>
#include <iostream>
#include <string_view>
#include <vector>

#include "about_unit/about_box.h"
#include "app/program_arguments.h"
#include "app/start_file_dialogs.h"
#include "app/tobrin_application.h"
#include "artwork/artwork.h"
#include "font/font_document.h"
#include "main_futil/error_box.h"
#include "main_futil/main_form.h"
#include "main_futil/qt_window_dialogs.h"

namespace {

tobrin::ProgramArguments ReadArguments(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  return tobrin::ReadProgramArguments(args);
}

}  // namespace

int main(int argc, char** argv) {
  // --help and --version need no display: they are answered before Qt starts.
  const tobrin::ProgramArguments early = ReadArguments(argc, argv);
  if (early.action == tobrin::ProgramArguments::Action::ShowHelp) {
    std::cout << tobrin::ProgramHelp();
    return 0;
  }
  if (early.action == tobrin::ProgramArguments::Action::ShowVersion) {
    std::cout << tobrin::ProgramVersion();
    return 0;
  }

  tobrin::DocumentName.clear();
  tobrin::TobrinApplication app(argc, argv);
  // The application object has taken Qt's own options out of argv.
  const tobrin::ProgramArguments arguments = ReadArguments(argc, argv);
  if (arguments.action == tobrin::ProgramArguments::Action::Refuse) {
    std::cerr << "tobrin: " << arguments.problem << '\n' << tobrin::ProgramHelp();
    return 2;
  }
  app.setWindowIcon(tobrin::ArtworkIcon(QStringLiteral("app")));
  try {
    tobrin::QtWindowDialogs programDialogs;
    // The file's folder is where the save and export dialogs then start.
    const QString startFile =
        arguments.fileToOpen.empty()
            ? QString()
            : QFileInfo(QString::fromLocal8Bit(arguments.fileToOpen)).absoluteFilePath();
    tobrin::StartFileDialogs dialogs(programDialogs, startFile);
    tobrin::TMainForm window(tobrin::ProgramDocument(), dialogs);
    tobrin::TFormAbout about;  // hidden until About is chosen
    tobrin::FormAbout = &about;
    window.show();
    // Once the window is up, so that a message about the file stands in front of it.
    QTimer::singleShot(0, &window, [&] { dialogs.OpenStartFile(window); });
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
