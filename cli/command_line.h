#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Reading a command's arguments: each command lists its options in a table, this reads the
// command line against it (with getopt_long) and the command looks at the result.
namespace tobrin::cli {

// One option of a command.
struct OptionRow {
  std::string_view name;                   // the long name without "--": "tag"
  char shortName = 0;                      // 'd' for -d; 0 when it has only the long name
  bool takesValue = false;                 // "--tag HEX", "--tag=HEX", "-dDIR" or "-d DIR"
  std::string_view valueKind = "a value";  // "--tag needs <valueKind>" when it is missing
};

struct GivenOption {
  std::string_view name;  // the row's name, whichever spelling was typed
  std::string value;      // empty for an option without a value
};

// What is wrong with a command line that cannot be read; the text names the argument.
enum class LineProblem { None, UnknownOption, MissingValue, UnexpectedValue };

struct CommandLine {
  std::vector<GivenOption> options;   // in the order given
  std::vector<std::string> operands;  // the other arguments, in the order given
  bool help = false;                  // --help or -h: every command takes them
  bool version = false;               // --version or -V
  LineProblem problem = LineProblem::None;
  std::string problemArgument;        // the option as typed ("--fast", "-x") or its name ("--tag")
  std::string_view problemValueKind;  // for MissingValue

  bool Has(std::string_view name) const;
};

// Reads argv[1..argc-1] (argv[0] is the command word): options and operands in any order,
// "--" ends the options, "-" on its own is an operand. A long option may be shortened as long
// as it stays unambiguous. Reading stops at the first problem.
CommandLine ReadCommandLine(int argc, char** argv, std::span<const OptionRow> rows);

// "unknown option '--fast'", "--tag needs a hex value", "--bold takes no value".
std::string ProblemText(const CommandLine& line);

}  // namespace tobrin::cli
