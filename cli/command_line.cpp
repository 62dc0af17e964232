#include "cli/command_line.h"

#include <getopt.h>

#include <algorithm>

namespace tobrin::cli {
namespace {

// getopt_long's codes: a spec's index from here on; help and version have their letters.
constexpr int kFirstSpecCode = 256;
constexpr int kHelpCode = 'h';
constexpr int kVersionCode = 'V';

struct GetoptTables {
  std::vector<option> longOptions;
  std::string shortOptions;
  std::vector<std::string> names;  // keeps the long names alive and zero-terminated
};

GetoptTables MakeTables(std::span<const OptionSpec> specs) {
  GetoptTables tables;
  // "-": every operand comes back in order as code 1, whatever POSIXLY_CORRECT says;
  // ":": a missing value gives ':' and nothing is printed, the command says it itself.
  tables.shortOptions = "-:hV";
  tables.names.reserve(specs.size());
  for (std::size_t i = 0; i < specs.size(); ++i) {
    tables.names.emplace_back(specs[i].name);
    if (specs[i].shortName != 0) {
      tables.shortOptions += specs[i].shortName;
      if (specs[i].takesValue) tables.shortOptions += ':';
    }
  }
  for (std::size_t i = 0; i < specs.size(); ++i) {
    tables.longOptions.push_back({tables.names[i].c_str(),
                                  specs[i].takesValue ? required_argument : no_argument, nullptr,
                                  kFirstSpecCode + static_cast<int>(i)});
  }
  tables.longOptions.push_back({"help", no_argument, nullptr, kHelpCode});
  tables.longOptions.push_back({"version", no_argument, nullptr, kVersionCode});
  tables.longOptions.push_back({nullptr, 0, nullptr, 0});
  return tables;
}

// The spec a getopt code stands for: a spec code, or the short name of one; -1 for none.
int SpecIndex(int code, std::span<const OptionSpec> specs) {
  if (code >= kFirstSpecCode) return code - kFirstSpecCode;
  const auto found = std::find_if(specs.begin(), specs.end(), [code](const OptionSpec& spec) {
    return spec.shortName == code;
  });
  return found == specs.end() ? -1 : static_cast<int>(found - specs.begin());
}

}  // namespace

bool CommandLine::Has(std::string_view name) const {
  return std::any_of(options.begin(), options.end(),
                     [name](const GivenOption& given) { return given.name == name; });
}

CommandLine ReadCommandLine(int argc, char** argv, std::span<const OptionSpec> specs) {
  GetoptTables tables = MakeTables(specs);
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
      const int index = SpecIndex(optopt, specs);
      const OptionSpec& spec = specs[static_cast<std::size_t>(index)];
      line.problem = LineProblem::MissingValue;
      line.problemArgument = optopt < kFirstSpecCode ? std::string{'-', static_cast<char>(optopt)}
                                                     : "--" + std::string(spec.name);
      line.problemValueKind = spec.valueKind;
      break;
    } else if (code == '?') {
      // optopt is the letter of an unknown short option, the code of a long option that was
      // given a value it does not take, and 0 for an unknown long option.
      if (optopt >= kFirstSpecCode || optopt == kHelpCode || optopt == kVersionCode) {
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
      const int index = SpecIndex(code, specs);
      line.options.push_back(
          {specs[static_cast<std::size_t>(index)].name, optarg != nullptr ? optarg : ""});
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
