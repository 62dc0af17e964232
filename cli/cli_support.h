#pragma once

#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "font/font_file.h"
#include "font/safe_file_writer.h"
#include "font/unicode_font.h"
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

// Failure with the reason on the next line, "tobrin-cli: <path>: <reason>": the system's ("No
// such file or directory") or the reader's. Without a reason, Failure alone.
int FailureWithReason(std::string_view path, std::string_view message, std::string_view reason);

// A failed write of `path`: ResultMessage(result), and the system's reason the safe writer
// noted (LastWriteError) on the next line.
int WriteFailure(std::string_view path, WriteResult result);

// What every command does first with its command line: a problem in it is a usage error;
// --help prints `help` and --version the version, both to stdout with kExitOk. Nothing when
// the command goes on.
std::optional<int> AnswerCommonOptions(const CommandLine& line, std::string_view help);

// A whole decimal number and nothing else ("12", "-3"; not "", " 12" or "12pt"), or nothing.
std::optional<int> ParseInt(std::string_view text);

// Why writing anything but a font to `path` is refused, or nothing when it may be written: its
// name ends in ".tbrn" in any case, or it is an existing file that starts with the font file's
// signature. Only import, which writes a font, does without this check.
std::optional<std::string> FontInTheWay(const std::string& path);

// "-" in place of a file: standard input for a font read, standard output for a file written.
inline constexpr std::string_view kStandardStream = "-";

// The bytes of an input file, or of standard input for "-", read once from the start (a pipe,
// FIFO or /dev/stdin as a file), at most `limit` of them; on failure prints "Can't open file
// for read" and the system's reason and returns the exit code.
std::optional<int> ReadInputOrReport(const std::string& path, std::size_t limit,
                                     std::vector<std::byte>& bytes);

// The name an input goes by in messages: "standard input" for "-", else the path as printed.
std::string InputName(const std::string& path);

// Reads FONT.tbrn ("-": standard input) once and opens it in the session by its layout, as
// the window's Open does. On failure prints the error and its reason and returns the exit code.
std::optional<int> ReadAnyFontOrReport(const std::string& path, EditSession& session);

// The same on a font file's bytes already read; `name` names them in messages, `file` is the
// session's current file (empty for bytes from a stream or made in memory).
std::optional<int> OpenAnyFontOrReport(std::span<const std::byte> bytes, const std::string& name,
                                       const std::filesystem::path& file, EditSession& session);

// While one lives, what the command line writes to standard output ("-") through
// WriteOutputOrReport is kept in Bytes instead: export runs import on it to export a face in
// one step, with the very bytes import writes. One at a time.
class StandardOutputCapture {
 public:
  StandardOutputCapture();
  ~StandardOutputCapture();
  StandardOutputCapture(const StandardOutputCapture&) = delete;
  StandardOutputCapture& operator=(const StandardOutputCapture&) = delete;
  std::vector<std::byte> Bytes;
};

// The same for a command that works on a font of one code page: a Unicode font is refused.
std::optional<int> ReadFontOrReport(EditSession& session, const std::string& path);

// Writes the Unicode font with `outputName` stored in it to `path`, or to standard output for
// "-"; on failure prints the error and returns the exit code.
std::optional<int> SaveUnicodeFontOrReport(UnicodeFont& font, const std::string& path,
                                           std::string_view outputName);

// Saves the session's font to `path` as the window's Save as does, or to standard output for
// "-"; on failure prints the error and returns the exit code.
std::optional<int> SaveFontOrReport(EditSession& session, const std::string& path);

// Writes bytes to `path` through WriteFileSafely, or to standard output for "-"; on failure
// prints the error and returns the exit code.
std::optional<int> WriteOutputOrReport(const std::string& path, std::span<const std::byte> bytes);

}  // namespace tobrin::cli
