// The README's command examples run as they stand. A block fenced as ```sh is a script: it runs
// in a fresh folder with the built tobrin-cli first on PATH and must end with exit status 0
// (every command of it, as under `set -e`). A block fenced as ```console shows a session:
// each line "$ COMMAND" runs, and the lines after it, up to the next "$ " line, are exactly
// what the command prints on standard output. The folder holds what the examples name: a
// text of product strings, a Terminus PCF file, an empty src/ and a git repository with one
// commit. The EXAMPLES of tobrin-cli(1) run the same way, as one script.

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
const std::filesystem::path kCliManPage = TOBRIN_SOURCE_DIR "/packaging/tobrin-cli.1.in";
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

// The lines of a manual page's EXAMPLES between ".nf" and ".fi", as the reader sees them: "\-"
// a hyphen and "\e" a backslash (one at a line's end joins the next line, as in the shell).
std::string ManPageExamples(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::string line;
  std::string text;
  bool inExamples = false;
  bool filled = true;
  while (std::getline(in, line)) {
    if (line.rfind(".SH", 0) == 0) inExamples = line == ".SH EXAMPLES";
    if (!inExamples) continue;
    if (line == ".nf" || line == ".fi") {
      filled = line == ".fi";
      continue;
    }
    if (filled) continue;
    for (std::size_t at = 0; at < line.size(); ++at) {
      const char next = at + 1 < line.size() ? line[at + 1] : '\0';
      if (line[at] == '\\' && (next == '-' || next == 'e')) {
        text += next == '-' ? '-' : '\\';
        ++at;
      } else {
        text += line[at];
      }
    }
    text += '\n';
  }
  return text;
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

TEST(ManPageExamples, RunAsShown) {
  const std::string script = ManPageExamples(kCliManPage);
  ASSERT_NE(script.find("tobrin-cli export"), std::string::npos) << script;
  const TempDir dir;
  LayOutExampleFolder(dir.Path());
  const ProgramResult result = RunShell(script, dir.Path());
  EXPECT_EQ(result.ExitCode, 0) << script << "--- stderr:\n" << result.Err;
}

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

TEST(ReadmeExamples, ManPageEscapesAreReadAsTheReaderSeesThem) {
  const TempDir dir;
  const std::filesystem::path page = dir.Path() / "x.1";
  std::ofstream(page) << ".SH DESCRIPTION\n.nf\nnot this\n.fi\n.SH EXAMPLES\nText.\n.nf\n"
                         "a \\-\\-b \"x\\ey\" \\e\n  c\n.fi\n.SH SEE ALSO\n";
  EXPECT_EQ(ManPageExamples(page), "a --b \"x\\y\" \\\n  c\n");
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
