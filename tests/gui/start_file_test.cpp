// `tobrin FILE.tbrn`: the file is opened at start through the window's own Open command, so
// a good file loads as Open file... loads it and a bad one gives Open's message; the open
// dialog is never shown for it, and later opens show it again. The command line itself:
// --help and --version (without a display), a second file or an unknown option refused.
#include <QToolButton>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/program_arguments.h"
#include "app/start_file_dialogs.h"
#include "font/font_file.h"
#include "tests/support/run_program.h"
#include "tests/support/scripted_dialogs.h"

namespace tobrin::testing {
namespace {

namespace fs = std::filesystem;

struct StartCase {
  const char* name;
  const char* file;     // in the test folder: "demo.tbrn" is a font, "junk.tbrn" is not
  const char* message;  // Open's message, "" for none
  const char* title;
  const char* outputName;  // in the output-name field afterwards
};
void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class StartFileTest : public ::testing::TestWithParam<StartCase> {
 protected:
  void SetUp() override {
    EnsureApplication();
    auto font = std::make_unique<FontDocument>();
    ClearGlyphTable(*font);
    StoreText(font->FontName, "Demo_Sans");
    font->Params = FontParams{8, 10, 9, 0, 0, 0};
    ASSERT_EQ(WriteFontFile(*font, dir / "demo.tbrn", "GUI_Demo_9.c"), WriteResult::Written);
    std::ofstream(dir / "junk.tbrn", std::ios::binary) << "not a font";
  }

  QString PathOf(const char* name) const {
    return name[0] == '\0' ? QString() : QString::fromStdString((dir / name).string());
  }

  TempDir dir;
  ScriptedDialogs scripted;
  std::unique_ptr<FontDocument> doc = std::make_unique<FontDocument>();
};

TEST_P(StartFileTest, OpensThroughTheOpenCommandWithoutItsDialog) {
  const StartCase& c = GetParam();
  StartFileDialogs dialogs(scripted, PathOf(c.file));
  TMainForm window(*doc, dialogs);
  const QString titleBefore = window.windowTitle();
  dialogs.OpenStartFile(window);

  EXPECT_TRUE(scripted.openDialogs.empty());
  EXPECT_EQ(FirstLines(scripted.messages),
            c.message[0] == '\0' ? std::vector<QString>{} : std::vector<QString>{c.message});
  EXPECT_EQ(window.windowTitle(), c.title[0] == '\0' ? titleBefore : QString(c.title));
  EXPECT_EQ(window.edtOutFont->text(), c.outputName);
  EXPECT_FALSE(window.Modified);

  // Afterwards Open is the user's again: its dialog shows (and is cancelled here).
  dialogs.OpenStartFile(window);
  EXPECT_TRUE(scripted.openDialogs.empty());
  scripted.openAnswers.push_back(std::nullopt);
  window.tbOpenFile->click();
  EXPECT_EQ(scripted.openDialogs.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, StartFileTest,
    ::testing::Values(StartCase{"AFont", "demo.tbrn", "", "Tobrin v.1.0 : 'demo.tbrn'",
                                "GUI_Demo_9.c"},
                      StartCase{"NotAFont", "junk.tbrn", "File format not supported", "", ""},
                      StartCase{"Missing", "missing.tbrn", "Can't open file for read", "", ""},
                      StartCase{"NoFileGiven", "", "", "", ""}),
    [](const ::testing::TestParamInfo<StartCase>& test) { return std::string(test.param.name); });

struct ArgumentsCase {
  const char* name;
  std::vector<std::string_view> args;
  ProgramArguments::Action action;
  std::string fileOrProblem;
};
void PrintTo(const ArgumentsCase& c, std::ostream* os) { *os << c.name; }

class ProgramArgumentsTest : public ::testing::TestWithParam<ArgumentsCase> {};

TEST_P(ProgramArgumentsTest, ReadsOneFileHelpAndVersion) {
  const ProgramArguments read = ReadProgramArguments(GetParam().args);
  EXPECT_EQ(read.action, GetParam().action);
  EXPECT_EQ(read.action == ProgramArguments::Action::Refuse ? read.problem : read.fileToOpen,
            GetParam().fileOrProblem);
}

using Action = ProgramArguments::Action;
INSTANTIATE_TEST_SUITE_P(
    Lines, ProgramArgumentsTest,
    ::testing::Values(
        ArgumentsCase{"Nothing", {}, Action::Run, ""},
        ArgumentsCase{"AFile", {"fonts/demo.tbrn"}, Action::Run, "fonts/demo.tbrn"},
        ArgumentsCase{"AFileThatLooksLikeAnOption", {"--", "-x.tbrn"}, Action::Run, "-x.tbrn"},
        ArgumentsCase{"Help", {"a.tbrn", "--help"}, Action::ShowHelp, ""},
        ArgumentsCase{"HelpShort", {"-h"}, Action::ShowHelp, ""},
        ArgumentsCase{"HelpBeatsAProblem", {"--bogus", "-h"}, Action::ShowHelp, ""},
        ArgumentsCase{"Version", {"--version"}, Action::ShowVersion, ""},
        ArgumentsCase{"VersionShort", {"-V", "a.tbrn"}, Action::ShowVersion, ""},
        ArgumentsCase{"HelpAfterTheEndOfOptionsIsAFile", {"--", "--help"}, Action::Run, "--help"},
        ArgumentsCase{"UnknownOption", {"--bogus"}, Action::Refuse, "unknown option '--bogus'"},
        ArgumentsCase{"Dash", {"-"}, Action::Refuse, "unknown option '-'"},
        ArgumentsCase{
            "TwoFiles", {"a.tbrn", "b.tbrn"}, Action::Refuse, "only one font file can be opened"},
        ArgumentsCase{"EmptyName", {""}, Action::Refuse, "an empty file name"}),
    [](const ::testing::TestParamInfo<ArgumentsCase>& test) {
      return std::string(test.param.name);
    });

const std::string kProgram = TOBRIN_BINARY_DIR "/app/tobrin";

// A build machine or a package check has no display: --help and --version must not need one.
TEST(ProgramCommandLineTest, HelpAndVersionNeedNoDisplay) {
  const ProgramResult version = RunProgram({"env", "-u", "QT_QPA_PLATFORM", "-u", "DISPLAY", "-u",
                                            "WAYLAND_DISPLAY", kProgram, "--version"});
  EXPECT_EQ(version.ExitCode, 0) << version.Err;
  EXPECT_EQ(version.Out, ProgramVersion());
  const ProgramResult help = RunProgram(
      {"env", "-u", "QT_QPA_PLATFORM", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", kProgram, "-h"});
  EXPECT_EQ(help.ExitCode, 0) << help.Err;
  EXPECT_EQ(help.Out.substr(0, help.Out.find('\n')), "usage: tobrin [FILE.tbrn]");
}

// Qt's own options are no problem; an unknown one is, before any window shows.
TEST(ProgramCommandLineTest, RefusesAnUnknownOptionWithExitCode2) {
  const ProgramResult run = RunProgram({kProgram, "-platform", "offscreen", "--bogus"});
  EXPECT_EQ(run.ExitCode, 2);
  EXPECT_NE(run.Err.find("tobrin: unknown option '--bogus'\nusage: tobrin"), std::string::npos)
      << run.Err;
}

}  // namespace
}  // namespace tobrin::testing
