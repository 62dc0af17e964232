// tobrin-cli --help and --version, for the program and for each command: printed to stdout
// with exit code 0, so that `tobrin-cli export --help | less` and a build's version check work.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "tests/support/run_program.h"

namespace tobrin {
namespace {

using testing::ProgramResult;
using testing::RunProgram;

const std::string kCli = TOBRIN_BINARY_DIR "/cli/tobrin-cli";

struct HelpCase {
  std::string name;
  std::vector<std::string> args;
  std::string begins;  // the first line; "VERSION" for the version line
};
void PrintTo(const HelpCase& c, std::ostream* os) { *os << c.name; }

class HelpVersionTest : public ::testing::TestWithParam<HelpCase> {};

TEST_P(HelpVersionTest, PrintsToStdoutAndSucceeds) {
  std::vector<std::string> args = GetParam().args;
  args.insert(args.begin(), kCli);
  const ProgramResult run = RunProgram(args);
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_EQ(run.Err, "");
  if (GetParam().begins == "VERSION") {
    EXPECT_TRUE(std::regex_match(run.Out, std::regex("tobrin-cli [0-9]+\\.[0-9]+\\.[0-9]+\n")))
        << run.Out;
  } else {
    EXPECT_EQ(run.Out.substr(0, run.Out.find('\n')), GetParam().begins) << run.Out;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, HelpVersionTest,
    ::testing::Values(
        HelpCase{"ProgramHelp",
                 {"--help"},
                 "usage: tobrin-cli export [--tag HEX|auto] "
                 "[--no-timestamp] FONT.tbrn [OUT.c|-]"},
        HelpCase{"ProgramHelpShort",
                 {"-h"},
                 "usage: tobrin-cli export [--tag HEX|auto] "
                 "[--no-timestamp] FONT.tbrn [OUT.c|-]"},
        HelpCase{"HelpWord",
                 {"help"},
                 "usage: tobrin-cli export [--tag HEX|auto] "
                 "[--no-timestamp] FONT.tbrn [OUT.c|-]"},
        HelpCase{"ProgramVersion", {"--version"}, "VERSION"},
        HelpCase{"ProgramVersionShort", {"-V"}, "VERSION"},
        HelpCase{"ExportHelp",
                 {"export", "--help"},
                 "usage: tobrin-cli export [OPTIONS] "
                 "FONT.tbrn [OUT.c|-]"},
        // Help wins over what else the line holds, as long as it reads.
        HelpCase{"ExportHelpAfterAFont",
                 {"export", "missing.tbrn", "-h"},
                 "usage: tobrin-cli export [OPTIONS] FONT.tbrn [OUT.c|-]"},
        HelpCase{"ExportVersion", {"export", "--version"}, "VERSION"},
        HelpCase{"InfoHelp", {"info", "--help"}, "usage: tobrin-cli info [--rom] FONT.tbrn"},
        HelpCase{"InfoVersion", {"info", "-V"}, "VERSION"},
        HelpCase{"ImportHelp",
                 {"import", "--help"},
                 "usage: tobrin-cli import --family NAME "
                 "--size POINTS [--bold] [--italic] "
                 "[--underline]"},
        HelpCase{"ImportVersion", {"import", "--vers"}, "VERSION"}),
    [](const ::testing::TestParamInfo<HelpCase>& test) { return test.param.name; });

// Every option the help of a command names is one the command takes: none is unknown.
TEST(HelpVersionTest, EveryOptionInAHelpTextIsKnown) {
  for (const std::string command : {"export", "info", "import", "add", "convert"}) {
    const std::string help = RunProgram({kCli, command, "--help"}).Out;
    const std::regex option("--[a-z][a-z-]*");
    int checked = 0;
    for (auto it = std::sregex_iterator(help.begin(), help.end(), option);
         it != std::sregex_iterator(); ++it, ++checked) {
      const ProgramResult run = RunProgram({kCli, command, it->str()});
      EXPECT_EQ(run.Err.find("unknown option"), std::string::npos) << command << " " << it->str();
      EXPECT_EQ(run.Err.find("unknown argument '--"), std::string::npos)
          << command << " " << it->str();
    }
    EXPECT_GE(checked, 2) << command;
  }
}

}  // namespace
}  // namespace tobrin
