/*
 * Runs a program through the shell and returns its exit code and output. Each argument is quoted
 * so the shell passes it on unchanged, and both streams go to files in a temporary folder that are
 * read once the program has ended.
 */
#include "tests/support/run_program.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "tests/support/temp_dir.h"

namespace tobrin::testing {

std::string ShellQuote(const std::string& text) {
  std::string quoted = "'";
  // A quote cannot be escaped inside single quotes, so the string is closed, \' added and
  // reopened: it's becomes 'it'\''s'.
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

ProgramResult RunProgram(const std::vector<std::string>& argv,
                         const std::filesystem::path& workingDir) {
  const TempDir capture;
  std::string command;
  if (!workingDir.empty()) command += "cd " + ShellQuote(workingDir.string()) + " && ";
  for (const std::string& arg : argv) command += ShellQuote(arg) + " ";
  command += "> " + ShellQuote((capture / "out").string());
  command += " 2> " + ShellQuote((capture / "err").string());

  const int status = std::system(command.c_str());
  ProgramResult result;
  // system() returns a wait status, not the exit code itself.
  if (status != -1 && WIFEXITED(status)) result.ExitCode = WEXITSTATUS(status);
  result.Out = ReadWholeFile(capture / "out");
  result.Err = ReadWholeFile(capture / "err");
  return result;
}

}  // namespace tobrin::testing
