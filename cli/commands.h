#pragma once

// The commands of tobrin-cli. main.cpp dispatches on the first word of the command line to
// one of these; each lives in its own <name>_command.cpp and reads its options with
// ReadCommandLine (command_line.h), which gives every command --help and --version.
//
// Every command gets its own arguments: argv[0] is the command word ("export"), argv[1] to
// argv[argc-1] follow it. It prints its results to stdout, its errors to stderr, and returns
// the process exit code below.

namespace tobrin::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;  // a file could not be read or written
// The command line itself is wrong, or asks for what cannot be done (two fonts of one export
// with the same names, a SOURCE_DATE_EPOCH that is no time).
inline constexpr int kExitUsage = 2;
// render drew a text that does not fit the display: the picture is written all the same.
inline constexpr int kExitOverflow = 3;

// tobrin-cli export [--tag HEX|auto] [--no-timestamp] FONT.tbrn [OUT.c|-]
// tobrin-cli export [--tag HEX|auto] [--no-timestamp] -d DIR FONT.tbrn...
int RunExportCommand(int argc, char** argv);

// tobrin-cli info FONT.tbrn
int RunInfoCommand(int argc, char** argv);

// tobrin-cli import --family NAME --size POINTS [--bold] [--italic] [--underline]
//                   [--strikeout] [--charset N] -o FONT.tbrn
int RunImportCommand(int argc, char** argv);

// tobrin-cli import ... --chars LIST [--chars-from FILE] -o FONT.tbrn: a Unicode font.
// AsksForUnicodeImport tells the import command to hand over.
bool AsksForUnicodeImport(int argc, char** argv);
int RunUnicodeImportCommand(int argc, char** argv);

// tobrin-cli add FONT.tbrn --family F|--file P --size N --chars LIST [--replace] [-o OUT]
int RunAddCommand(int argc, char** argv);

// tobrin-cli convert --unicode FONT.tbrn -o OUT.tbrn
int RunConvertCommand(int argc, char** argv);

// tobrin-cli render FONT.tbrn TEXT -o OUT.png [--scale N] [--display WxH]
int RunRenderCommand(int argc, char** argv);

}  // namespace tobrin::cli
