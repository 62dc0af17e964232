#include "cli/command_line.h"

#include <getopt.h>

#include <algorithm>

namespace tobrin::cli {
namespace {

// getopt_long's codes: a row's index from here on; help and version have their letters.
constexpr int kFirstRowCode = 256;
constexpr int kHelpCode = 'h';
constexpr int kVersionCode = 'V';

struct GetoptTables {
  std::vector<option> longOptions;
  std::string shortOptions;
  std::vector<std::string> names;  // keeps the long names alive and zero-terminated
};

GetoptTables MakeTables(std::span<const OptionRow> rows) {
  GetoptTables tables;
  // "-": every operand comes back in order as code 1, whatever POSIXLY_CORRECT says;
  // ":": a missing value gives ':' and nothing is printed, the command says it itself.
  tables.shortOptions = "-:hV";
  tables.names.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    tables.names.emplace_back(rows[i].name);
    if (rows[i].shortName != 0) {
      tables.shortOptions += rows[i].shortName;
      if (rows[i].takesValue) tables.shortOptions += ':';
    }
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    tables.longOptions.push_back({tables.names[i].c_str(),
                                  rows[i].takesValue ? required_argument : no_argument, nullptr,
                                  kFirstRowCode + static_cast<int>(i)});
  }
  tables.longOptions.push_back({"help", no_argument, nullptr, kHelpCode});
  tables.longOptions.push_back({"version", no_argument, nullptr, kVersionCode});
  tables.longOptions.push_back({nullptr, 0, nullptr, 0});
  return tables;
}

// The row a getopt code stands for: a row code, or the short name of one; -1 for none.
int RowIndex(int code, std::span<const OptionRow> rows) {
  if (code >= kFirstRowCode) return code - kFirstRowCode;
  const auto found = std::find_if(rows.begin(), rows.end(),
                                  [code](const OptionRow& row) { return row.shortName == code; });
  return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

}  // namespace

bool CommandLine::Has(std::string_view name) const {
  return std::any_of(options.begin(), options.end(),
                     [name](const GivenOption& given) { return given.name == name; });
}

CommandLine ReadCommandLine(int argc, char** argv, std::span<const OptionRow> rows) {
  GetoptTables tables = MakeTables(rows);
  CommandLine line;
  opterr = 0;
  optind = 0;  // glibc: start afresh, also after an earlier reading
  for (;;) {
    const int code =
        getopt_long(argc, argv, tables.shortOptions.c_str(), tables.longOptions.data(), nullptr);
    if (code == -1) break;
    if (code == 1) {
      line.operands.emplace_back(optarg);
    } else if (code == kHelpCode) {
      line.help = true;
    } else if (code == kVersionCode) {
      line.version = true;
    } else if (code == ':') {
      const int index = RowIndex(optopt, rows);
      const OptionRow& row = rows[static_cast<std::size_t>(index)];
      line.problem = LineProblem::MissingValue;
      line.problemArgument = optopt < kFirstRowCode ? std::string{'-', static_cast<char>(optopt)}
                                                    : "--" + std::string(row.name);
      line.problemValueKind = row.valueKind;
      break;
    } else if (code == '?') {
      // optopt is the letter of an unknown short option, the code of a long option that was
      // given a value it does not take, and 0 for an unknown long option.
      if (optopt >= kFirstRowCode || optopt == kHelpCode || optopt == kVersionCode) {
        line.problem = LineProblem::UnexpectedValue;
        const std::string typed = argv[optind - 1];
        line.problemArgument = typed.substr(0, typed.find('='));
      } else {
        line.problem = LineProblem::UnknownOption;
        line.problemArgument =
            optopt != 0 ? std::string{'-', static_cast<char>(optopt)} : argv[optind - 1];
      }
      break;
    } else {
      const int index = RowIndex(code, rows);
      line.options.push_back(
          {rows[static_cast<std::size_t>(index)].name, optarg != nullptr ? optarg : ""});
    }
  }
  return line;
}

std::string ProblemText(const CommandLine& line) {
  switch (line.problem) {
    case LineProblem::None:
      return {};
    case LineProblem::UnknownOption:
      return "unknown option '" + line.problemArgument + "'";
    case LineProblem::MissingValue:
      return line.problemArgument + " needs " + std::string(line.problemValueKind);
    case LineProblem::UnexpectedValue:
      return line.problemArgument + " takes no value";
  }
  return {};
}

}  // namespace tobrin::cli
