#pragma once

#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cli/command_line.h"
#include "font/font_file.h"
#include "font/safe_file_writer.h"
#include "session/edit_session.h"

// What every command of tobrin-cli shares: the usage text and the way errors are reported.
namespace tobrin::cli {

// The usage text of all commands, one line each.
void PrintUsage(std::ostream& out);

// "tobrin-cli <version>" on one line.
void PrintVersion(std::ostream& out);

// Every command names its help text first; a usage error then prints that command's usage
// lines (its help up to the first empty line) instead of every command's.
void UseCommandHelp(std::string_view help);

// "tobrin-cli: <message>" and the usage text (the command's, or all) on stderr; returns
// kExitUsage.
int UsageError(std::string_view message);

// "tobrin-cli: <message>" alone on stderr, for a command line that reads well but asks for
// something that cannot be done; returns kExitUsage.
int RefusedRequest(std::string_view message);

// "tobrin-cli: <path>: <message>" on stderr; returns kExitFailure. The message of a failed
// read or write is the window's own, ResultMessage(result).
int Failure(std::string_view path, std::string_view message);

// What every command does first with its command line: a problem in it is a usage error;
// --help prints `help` and --version the version, both to stdout with kExitOk. Nothing when
// the command goes on.
std::optional<int> AnswerCommonOptions(const CommandLine& line, std::string_view help);

// --chars RANGES of export and info --rom (ParseCharRanges) went wrong.
inline constexpr std::string_view kCharRangesUsage =
    "--chars takes ranges such as 0x20-0x7E,0xA0-0xFF (numbers up to 0x10FFFF)";

// A whole decimal number and nothing else ("12", "-3"; not "", " 12" or "12pt"), or nothing.
std::optional<int> ParseInt(std::string_view text);

// Why writing anything but a font to `path` is refused, or nothing when it may be written: its
// name ends in ".tbrn" in any case, or it is an existing file that starts with the font file's
// signature. Only import, which writes a font, does without this check.
std::optional<std::string> FontInTheWay(const std::string& path);

// "-" in place of a file: standard input for a font read, standard output for a file written.
inline constexpr std::string_view kStandardStream = "-";

// Opens FONT.tbrn in the session ("-": from standard input) as the window's Open does; on
// failure, a Unicode font among them, prints the error and returns the exit code.
std::optional<int> ReadFontOrReport(EditSession& session, const std::string& path);

// Saves the session's font to `path` as the window's Save as does, or to standard output for
// "-"; on failure prints the error and returns the exit code.
std::optional<int> SaveFontOrReport(EditSession& session, const std::string& path);

// Writes bytes to `path` through WriteFileSafely, or to standard output for "-"; on failure
// prints the error and returns the exit code.
std::optional<int> WriteOutputOrReport(const std::string& path, std::span<const std::byte> bytes);

}  // namespace tobrin::cli
