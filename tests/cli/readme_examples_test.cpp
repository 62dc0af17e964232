// The README's command examples run as they stand. A block fenced as ```sh is a script: it runs
// in a fresh folder with the built tobrin-cli first on PATH and must end with exit status 0
// (every command of it, as under `set -e`). A block fenced as ```console shows a session:
// each line "$ COMMAND" runs, and the lines after it, up to the next "$ " line, are exactly
// what the command prints on standard output. The folder holds what the examples name: a
// text of product strings, a Terminus PCF file and a git repository with one commit.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace tobrin {
namespace {

using testing::ProgramResult;
using testing::ReadWholeFile;
using testing::RunProgram;
using testing::TempDir;

const std::filesystem::path kReadme = TOBRIN_SOURCE_DIR "/README.md";
const std::string kCliFolder = TOBRIN_BINARY_DIR "/cli";
const std::filesystem::path kTerminus = "/usr/share/fonts/X11/misc/ter-u16n_unicode.pcf.gz";

enum class BlockKind { Script, Session };

struct ReadmeBlock {
  BlockKind Kind = BlockKind::Script;
  int Line = 0;  // the line of the opening fence, counted from 1
  std::string Text;
};

void PrintTo(const ReadmeBlock& block, std::ostream* out) {
  *out << "README.md line " << block.Line;
}

std::vector<ReadmeBlock> ReadBlocks(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::vector<ReadmeBlock> blocks;
  std::string line;
  int number = 0;
  bool inside = false;
  bool wanted = false;
  ReadmeBlock block;
  while (std::getline(in, line)) {
    ++number;
    if (line.rfind("```", 0) == 0) {
      if (!inside) {
        const std::string info = line.substr(3);
        wanted = info == "sh" || info == "console";
        block = ReadmeBlock{info == "sh" ? BlockKind::Script : BlockKind::Session, number, ""};
      } else if (wanted) {
        blocks.push_back(block);
      }
      inside = !inside;
      continue;
    }
    if (inside && wanted) block.Text += line + "\n";
  }
  return blocks;
}

std::string CaseName(const ::testing::TestParamInfo<ReadmeBlock>& info) {
  return (info.param.Kind == BlockKind::Script ? "ScriptAtLine" : "SessionAtLine") +
         std::to_string(info.param.Line);
}

// The files the examples read, in a fresh folder.
void LayOutExampleFolder(const std::filesystem::path& dir) {
  std::ofstream(dir / "strings.txt") << "Température 25 °C\nHumidité 41 %\nÜberlauf → 5 €\n";
  if (std::filesystem::exists(kTerminus)) {
    std::filesystem::copy_file(kTerminus, dir / kTerminus.filename());
  }
  std::filesystem::create_directory(dir / "src");
  RunProgram({"sh", "-c",
              "git init -q . && git -c user.name=t -c user.email=t@example.invalid "
              "commit -q --allow-empty -m examples"},
             dir);
}

ProgramResult RunShell(const std::string& script, const std::filesystem::path& dir) {
  return RunProgram({"bash", "-x", "-e", "-u", "-o", "pipefail", "-c",
                     "export PATH=" + testing::ShellQuote(kCliFolder) + ":\"$PATH\"\n" + script},
                    dir);
}

// The "$ " commands of a session block, each with the output shown under it.
struct ShownCommand {
  std::string Command;
  std::string Output;
};

std::vector<ShownCommand> ShownCommands(const std::string& text) {
  std::vector<ShownCommand> commands;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("$ ", 0) == 0) {
      commands.push_back({line.substr(2), ""});
    } else if (!commands.empty()) {
      commands.back().Output += line + "\n";
    }
  }
  return commands;
}

class ReadmeExample : public ::testing::TestWithParam<ReadmeBlock> {};

TEST_P(ReadmeExample, RunsAsShown) {
  const ReadmeBlock& block = GetParam();
  const TempDir dir;
  LayOutExampleFolder(dir.Path());
  if (block.Kind == BlockKind::Script) {
    const ProgramResult result = RunShell(block.Text, dir.Path());
    EXPECT_EQ(result.ExitCode, 0) << "README.md line " << block.Line << ":\n"
                                  << block.Text << "--- stderr:\n"
                                  << result.Err;
    return;
  }
  const std::vector<ShownCommand> commands = ShownCommands(block.Text);
  ASSERT_FALSE(commands.empty()) << "README.md line " << block.Line << " shows no command";
  for (const ShownCommand& shown : commands) {
    const ProgramResult result = RunShell(shown.Command, dir.Path());
    EXPECT_EQ(result.ExitCode, 0) << shown.Command << "\n" << result.Err;
    EXPECT_EQ(result.Out, shown.Output) << "README.md line " << block.Line << ": " << shown.Command;
  }
}

INSTANTIATE_TEST_SUITE_P(Readme, ReadmeExample, ::testing::ValuesIn(ReadBlocks(kReadme)), CaseName);

// The harness itself: a README always has examples to run, and a failing one is seen as such.
TEST(ReadmeExamples, TheReadmeHasScriptsAndSessions) {
  const std::vector<ReadmeBlock> blocks = ReadBlocks(kReadme);
  int scripts = 0;
  int sessions = 0;
  for (const ReadmeBlock& block : blocks) (block.Kind == BlockKind::Script ? scripts : sessions)++;
  EXPECT_GT(scripts, 0);
  EXPECT_GT(sessions, 0);
}

TEST(ReadmeExamples, AFailingCommandFailsItsScript) {
  const TempDir dir;
  EXPECT_NE(RunShell("tobrin-cli info missing.tbrn\necho after\n", dir.Path()).ExitCode, 0);
  EXPECT_EQ(RunShell("tobrin-cli --version > /dev/null\n", dir.Path()).ExitCode, 0);
}

TEST(ReadmeExamples, ShownOutputIsSplitByCommand) {
  const std::vector<ShownCommand> commands = ShownCommands("$ a\none\ntwo\n$ b\n$ c\nthree\n");
  ASSERT_EQ(commands.size(), 3u);
  EXPECT_EQ(commands[0].Command, "a");
  EXPECT_EQ(commands[0].Output, "one\ntwo\n");
  EXPECT_EQ(commands[1].Output, "");
  EXPECT_EQ(commands[2].Output, "three\n");
}

}  // namespace
}  // namespace tobrin
