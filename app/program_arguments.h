#pragma once

#include <span>
#include <string>
#include <string_view>

// What `tobrin` takes on its command line: one .tbrn file to open at start (a double-click on
// the file in a file manager gives it), --help and --version. Qt's own options (-platform,
// -style, ...) are taken off by the application object before these are read.
namespace tobrin {

struct ProgramArguments {
  enum class Action { Run, ShowHelp, ShowVersion, Refuse };
  Action action = Action::Run;
  std::string fileToOpen;  // Run: empty to start without a font
  std::string problem;     // Refuse: what is wrong, for "tobrin: <problem>"
};

// The arguments after the program's name. --help (-h) or --version (-V) anywhere before a
// "--" wins over everything else; then an unknown option or a second file refuses the line.
ProgramArguments ReadProgramArguments(std::span<const std::string_view> args);

// The text --help prints, usage line first.
std::string ProgramHelp();

// "tobrin <version>" and a line break.
std::string ProgramVersion();

}  // namespace tobrin
