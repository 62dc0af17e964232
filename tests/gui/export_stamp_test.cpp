// The time stamp and tag of the window's exports: SOURCE_DATE_EPOCH fixes them as it fixes
// tobrin-cli's, "Time stamp in exports" (Export menu, kept in the settings) leaves the stamp
// out, and either way a re-export of the same font writes the same bytes as tobrin-cli.
#include <QAction>
#include <QMenu>
#include <QToolButton>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "font/font_file.h"
#include "main_futil/window_settings.h"
#include "tests/support/run_program.h"
#include "tests/support/scripted_dialogs.h"

namespace tobrin::testing {
namespace {

namespace fs = std::filesystem;

const std::string kCli = TOBRIN_BINARY_DIR "/cli/tobrin-cli";
const std::string kLocalStamp = "12/15/26 03:25:48";

// SOURCE_DATE_EPOCH set for the test and its tobrin-cli, unset afterwards.
class SourceDateEpoch {
 public:
  explicit SourceDateEpoch(const char* value) {
    if (value != nullptr) qputenv("SOURCE_DATE_EPOCH", value);
  }
  ~SourceDateEpoch() { qunsetenv("SOURCE_DATE_EPOCH"); }
  SourceDateEpoch(const SourceDateEpoch&) = delete;
  SourceDateEpoch& operator=(const SourceDateEpoch&) = delete;
};

class ExportStampTest : public CommandWindowTest {
 protected:
  ExportStampTest() {
    LoadFont(10, 12);
    window->edtOutFont->setText(QStringLiteral("GUI_FontDemo.c"));
    // Every export a tick of its own, as the clock gives it.
    window->ExportTickSource = [this] { return ++ticks; };
    window->ExportTimeStampSource = [] { return kLocalStamp; };
    fs::create_directory(dir / "window");
    fs::create_directory(dir / "cli");
  }
  ~ExportStampTest() override { SetStampsExports(true); }  // the next test's run starts afresh

  // The C export through the tool button into window/GUI_FontDemo.c; its bytes.
  std::string ExportOnce() {
    dialogs.saveAnswers = {PathOf("window/GUI_FontDemo.c")};
    dialogs.warningAnswers = {WindowDialogs::Answer::Yes};  // replacing the last export
    window->tbExportToC->click();
    return ReadWholeFile(dir / "window/GUI_FontDemo.c");
  }

  std::uint32_t ticks = 0x1000;
};

struct StampCase {
  const char* Name;
  const char* Epoch;  // nullptr: not set
  bool Stamped;       // "Time stamp in exports" checked
  const char* Stamp;  // the time stamp the file carries; nullptr for none
  std::vector<std::string> CliOptions;
};
void PrintTo(const StampCase& c, std::ostream* os) { *os << c.Name; }

class ExportStampCases : public ExportStampTest, public ::testing::WithParamInterface<StampCase> {};

TEST_P(ExportStampCases, AReExportWritesTheSameBytesAsTobrinCli) {
  const StampCase& c = GetParam();
  const SourceDateEpoch epoch(c.Epoch);
  ASSERT_TRUE(window->TimeStampInExports1->isChecked()) << "on until the user turns it off";
  if (!c.Stamped) window->TimeStampInExports1->trigger();
  ASSERT_EQ(window->TimeStampInExports1->isChecked(), c.Stamped);

  // The font as tobrin-cli reads it: saved and opened again.
  ASSERT_EQ(WriteFontFile(*doc, dir / "demo.tbrn", "GUI_FontDemo.c"), WriteResult::Written);
  window->OpenRecentFile(PathOf("demo.tbrn"));
  const std::string first = ExportOnce();
  ASSERT_FALSE(first.empty());
  ASSERT_TRUE(dialogs.messages.empty()) << dialogs.messages.front().toStdString();
  EXPECT_TRUE(ExportOnce() == first) << "a later tick changes nothing";
  EXPECT_EQ(first.find(kLocalStamp), std::string::npos) << "no local time";
  if (c.Stamp != nullptr) {
    EXPECT_NE(first.find(c.Stamp), std::string::npos);
  }

  std::vector<std::string> argv{kCli, "export"};
  argv.insert(argv.end(), c.CliOptions.begin(), c.CliOptions.end());
  argv.push_back((dir / "demo.tbrn").string());
  argv.push_back((dir / "cli/GUI_FontDemo.c").string());
  const ProgramResult cli = RunProgram(argv);
  ASSERT_EQ(cli.ExitCode, 0) << cli.Err;
  EXPECT_TRUE(first == ReadWholeFile(dir / "cli/GUI_FontDemo.c")) << "the same bytes";
}

// 1,700,000,000 seconds after 1970 is 2023-11-14 22:13:20 UTC.
INSTANTIATE_TEST_SUITE_P(
    Stamps, ExportStampCases,
    ::testing::Values(
        StampCase{"SourceDateEpoch", "1700000000", true, "2023-11-14 22:13:20 UTC", {}},
        StampCase{
            "SourceDateEpochWithoutTimeStamp", "1700000000", false, nullptr, {"--no-timestamp"}},
        StampCase{"NoTimeStamp", nullptr, false, nullptr, {"--no-timestamp", "--tag", "auto"}}),
    [](const auto& test) { return std::string(test.param.Name); });

// Checked, an export carries the local time and a tag from the clock, as it always has.
TEST_F(ExportStampTest, CheckedAndWithoutSourceDateEpochTheClockStampsEachExport) {
  const std::string first = ExportOnce();
  EXPECT_NE(first.find(kLocalStamp), std::string::npos);
  EXPECT_FALSE(ExportOnce() == first) << "each export's tick tags it anew";
}

// The setting outlives the window: the next window's item starts as the user left it.
TEST_F(ExportStampTest, TheSettingIsKeptForTheNextRun) {
  window->TimeStampInExports1->trigger();
  EXPECT_FALSE(StampsExports());
  auto nextDoc = std::make_unique<FontDocument>();
  TMainForm next(*nextDoc, dialogs);
  EXPECT_TRUE(next.TimeStampInExports1->isCheckable());
  EXPECT_FALSE(next.TimeStampInExports1->isChecked());
  next.TimeStampInExports1->trigger();
  EXPECT_TRUE(StampsExports());
}

// A SOURCE_DATE_EPOCH that is no time refuses the export with tobrin-cli's reason; nothing is
// written.
TEST_F(ExportStampTest, ASourceDateEpochThatIsNoTimeIsRefused) {
  const SourceDateEpoch epoch("soon");
  dialogs.saveAnswers = {PathOf("window/GUI_FontDemo.c")};
  window->tbExportToC->click();
  EXPECT_EQ(dialogs.messages,
            (std::vector<QString>{QStringLiteral("Can't export: SOURCE_DATE_EPOCH must be a whole "
                                                 "number of seconds since 1970, not 'soon'")}));
  EXPECT_FALSE(fs::exists(dir / "window/GUI_FontDemo.c"));
}

}  // namespace
}  // namespace tobrin::testing
