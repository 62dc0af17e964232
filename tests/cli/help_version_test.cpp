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
                 "[--no-timestamp] [--pitch fixed|proportional]"},
        HelpCase{"ProgramHelpShort",
                 {"-h"},
                 "usage: tobrin-cli export [--tag HEX|auto] "
                 "[--no-timestamp] [--pitch fixed|proportional]"},
        HelpCase{"HelpWord",
                 {"help"},
                 "usage: tobrin-cli export [--tag HEX|auto] "
                 "[--no-timestamp] [--pitch fixed|proportional]"},
        HelpCase{"ProgramVersion", {"--version"}, "VERSION"},
        HelpCase{"ProgramVersionShort", {"-V"}, "VERSION"},
        HelpCase{"ExportHelp",
                 {"export", "--help"},
                 "usage: tobrin-cli export [OPTIONS] "
                 "FONT.tbrn|- [OUT.c|OUT.bmp|OUT.bdf|-]"},
        // Help wins over what else the line holds, as long as it reads.
        HelpCase{"ExportHelpAfterAFont",
                 {"export", "missing.tbrn", "-h"},
                 "usage: tobrin-cli export [OPTIONS] FONT.tbrn|- [OUT.c|OUT.bmp|OUT.bdf|-]"},
        HelpCase{"ExportVersion", {"export", "--version"}, "VERSION"},
        HelpCase{"InfoHelp",
                 {"info", "--help"},
                 "usage: tobrin-cli info [--rom [--chars LIST...]] FONT.tbrn|-"},
        HelpCase{"InfoVersion", {"info", "-V"}, "VERSION"},
        HelpCase{"ImportHelp",
                 {"import", "--help"},
                 "usage: tobrin-cli import --family NAME "
                 "--size POINTS|--px PIXELS [--bold] [--italic]"},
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

// The program's usage names every option each command's help names, so no option is found
// only by asking the command.
TEST(HelpVersionTest, ProgramUsageNamesEveryCommandsOptions) {
  const std::string usage = RunProgram({kCli, "--help"}).Out;
  const std::regex option("--[a-z][a-z-]*");
  for (const std::string command : {"export", "info", "import", "render"}) {
    const std::string help = RunProgram({kCli, command, "--help"}).Out;
    for (auto it = std::sregex_iterator(help.begin(), help.end(), option);
         it != std::sregex_iterator(); ++it) {
      EXPECT_NE(usage.find(it->str()), std::string::npos) << command << " " << it->str();
    }
  }
}

struct UsageErrorCase {
  const char* name;
  std::vector<std::string> args;
  const char* command;  // whose usage lines follow the message, and only those
};
void PrintTo(const UsageErrorCase& c, std::ostream* os) { *os << c.name; }

class CommandUsageTest : public ::testing::TestWithParam<UsageErrorCase> {};

// A wrong command line of one command shows that command's usage, not every command's.
TEST_P(CommandUsageTest, ErrorPrintsTheCommandsOwnUsage) {
  const UsageErrorCase& c = GetParam();
  std::vector<std::string> args = c.args;
  args.insert(args.begin(), kCli);
  const ProgramResult run = RunProgram(args);
  EXPECT_EQ(run.ExitCode, 2);
  const std::string help = RunProgram({kCli, c.command, "--help"}).Out;
  const std::string usage = help.substr(0, help.find("\n\n") + 1);
  ASSERT_TRUE(usage.starts_with(std::string("usage: tobrin-cli ") + c.command)) << usage;
  const std::size_t message = run.Err.find('\n');
  EXPECT_EQ(run.Err.substr(message + 1), usage) << run.Err;
}

INSTANTIATE_TEST_SUITE_P(
    Commands, CommandUsageTest,
    ::testing::Values(UsageErrorCase{"ImportUnknownOption", {"import", "--fast"}, "import"},
                      UsageErrorCase{"ImportWithoutSize",
                                     {"import", "--family", "DejaVu Sans", "-o", "x.tbrn"},
                                     "import"},
                      UsageErrorCase{"ExportWithoutFont", {"export"}, "export"},
                      UsageErrorCase{"InfoTwoFonts", {"info", "a.tbrn", "b.tbrn"}, "info"},
                      UsageErrorCase{"RenderWithoutOutput", {"render", "a.tbrn", "A"}, "render"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace tobrin
