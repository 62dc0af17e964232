#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tobrin::testing {

struct ProgramResult {
  int ExitCode = -1;  // -1 when the program did not exit normally
  std::string Out;    // everything it wrote to stdout
  std::string Err;    // everything it wrote to stderr
};

// Runs argv[0] with the other arguments (passed as they are, no shell parsing) in the given
// working folder, or the current one when it is empty, and collects its output.
ProgramResult RunProgram(const std::vector<std::string>& argv,
                         const std::filesystem::path& workingDir = {});

// The text of a file, or an empty string when it cannot be read.
std::string ReadWholeFile(const std::filesystem::path& path);

// text in single quotes for /bin/sh.
std::string ShellQuote(const std::string& text);

}  // namespace tobrin::testing
