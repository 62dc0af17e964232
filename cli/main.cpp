// tobrin-cli: the font document's commands without the window, for scripts and firmware builds.

#include <clocale>
#include <iostream>
#include <string>
#include <string_view>

#include "cli/cli_support.h"
#include "cli/commands.h"

using namespace tobrin::cli;

namespace {

// Follows the output of PrintUsage, hence the empty line at its start.
constexpr std::string_view kHelp =
    "\n"
    "Imports installed fonts and font files into Tobrin's .tbrn files, as fonts of one code\n"
    "page or Unicode fonts of the characters chosen, describes them, exports them as C source\n"
    "with proportional-font tables, a BDF font, a BMP sheet, fonts for Adafruit GFX, u8g2 and\n"
    "LVGL or raw glyph bitmaps, and draws lines of text as the display shows them.\n"
    "'tobrin-cli COMMAND --help' tells more.\n"
    "\n"
    "Exit status: 0 done, 1 a file could not be read or written, 2 a wrong command line,\n"
    "3 a rendered text that does not fit the display.\n";

}  // namespace

// Picks the command by the first argument and returns its exit code as the program's. The
// arguments are shifted by one, so the command's name takes the place of the program's:
// "tobrin-cli info a.tbrn" reaches RunInfoCommand with argc 2 and argv[0] "info".
int main(int argc, char** argv) {
  // Only the time category changes. Numbers stay in the "C" locale, so formatted output does not
  // pick up the user's decimal comma.
  std::setlocale(LC_TIME, "");  // the export's time stamp in the user's date and time format
  if (argc < 2) return UsageError("no command given");
  const std::string_view command = argv[1];
  const int commandArgc = argc - 1;
  char** commandArgv = argv + 1;

  if (command == "export") return RunExportCommand(commandArgc, commandArgv);
  if (command == "info") return RunInfoCommand(commandArgc, commandArgv);
  if (command == "import") return RunImportCommand(commandArgc, commandArgv);
  if (command == "render") return RunRenderCommand(commandArgc, commandArgv);
  if (command == "add") return RunAddCommand(commandArgc, commandArgv);
  if (command == "convert") return RunConvertCommand(commandArgc, commandArgv);
  // Matches only as the first argument; in "info --help" the option is left to the info command.
  if (command == "help" || command == "--help" || command == "-h") {
    PrintUsage(std::cout);
    std::cout << kHelp;
    return kExitOk;
  }
  if (command == "--version" || command == "-V") {
    PrintVersion(std::cout);
    return kExitOk;
  }
  return UsageError("unknown command '" + std::string(command) + "'");
}
