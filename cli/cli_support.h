#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "font/font_file.h"
#include "font/safe_file_writer.h"

// What every command of tobrin-cli shares: the usage text and the way errors are reported.
namespace tobrin::cli {

// The usage text of all commands, one line each.
void PrintUsage(std::ostream& out);

// "tobrin-cli: <message>" and the usage text on stderr; returns kExitUsage.
int UsageError(std::string_view message);

// "tobrin-cli: <path>: <message>" on stderr; returns kExitFailure.
int Failure(std::string_view path, std::string_view message);

// The program's own texts for failed reads and writes: "Can't open file for read",
// "File format not supported", "Can't open file for write", "Can't write file".
std::string_view ReadFailureText(ReadResult result);
std::string_view WriteFailureText(WriteResult result);

// Reads FONT.tbrn into doc; on failure prints the error and returns the exit code.
std::optional<int> ReadFontOrReport(FontDocument& doc, const std::string& path);

}  // namespace tobrin::cli
