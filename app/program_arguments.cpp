/*
 * Turns the command line into one ProgramArguments value and supplies the help and version texts.
 * The reader scans the option part for help, then for version, and only then walks the arguments
 * in order, taking the file name and returning at the first error.
 */
#include "app/program_arguments.h"

#include <algorithm>

namespace tobrin {
namespace {

bool IsHelp(std::string_view arg) { return arg == "--help" || arg == "-h"; }
bool IsVersion(std::string_view arg) { return arg == "--version" || arg == "-V"; }

}  // namespace

ProgramArguments ReadProgramArguments(std::span<const std::string_view> args) {
  // Without a "--" this is args.end(), and every argument is tested as an option. After one, a
  // leading dash is plain text: `-- -a.tbrn` opens "-a.tbrn".
  const auto optionsEnd = std::find(args.begin(), args.end(), "--");
  ProgramArguments read;
  if (std::any_of(args.begin(), optionsEnd, IsHelp)) {
    read.action = ProgramArguments::Action::ShowHelp;
    return read;
  }
  if (std::any_of(args.begin(), optionsEnd, IsVersion)) {
    read.action = ProgramArguments::Action::ShowVersion;
    return read;
  }
  for (auto it = args.begin(); it != args.end(); ++it) {
    if (it == optionsEnd) continue;
    if (it < optionsEnd && it->starts_with('-')) {
      read.action = ProgramArguments::Action::Refuse;
      read.problem = "unknown option '" + std::string(*it) + "'";
      return read;
    }
    // A non-empty name means a file was already taken. The test can rely on that because an empty
    // name is refused below as soon as it is read.
    if (!read.fileToOpen.empty()) {
      read.action = ProgramArguments::Action::Refuse;
      read.problem = "only one font file can be opened";
      return read;
    }
    read.fileToOpen = *it;
    if (read.fileToOpen.empty()) {
      read.action = ProgramArguments::Action::Refuse;
      read.problem = "an empty file name";
      return read;
    }
  }
  return read;
}

std::string ProgramHelp() {
  return "usage: tobrin [FILE.tbrn]\n"
         "\n"
         "Tobrin, the editor of bitmap fonts for the small displays of embedded devices.\n"
         "Opens FILE.tbrn at start when one is given.\n"
         "\n"
         "  -h, --help     show this help and exit\n"
         "  -V, --version  show the version and exit\n"
         "\n"
         "Qt's options (-platform NAME, -style NAME, ...) are understood too. tobrin-cli\n"
         "imports, describes and exports fonts without the window.\n";
}

std::string ProgramVersion() { return std::string("tobrin ") + TOBRIN_VERSION + "\n"; }

}  // namespace tobrin
