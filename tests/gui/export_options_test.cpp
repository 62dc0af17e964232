// The options of the window's exports: each format's options dialog (answered by the
// stand-in) comes before its save dialog, and the file it writes with each option is the one
// tobrin-cli writes with the same flags; a Unicode font goes out for Adafruit GFX with a chosen
// list of characters; a format that cannot hold the font says why, in the window's words,
// before any file is asked for; the choices are remembered for the font until another comes.
#include <QAction>
#include <filesystem>
#include <string>
#include <vector>

#include "export/file_formats.h"
#include "font/font_file.h"
#include "main_futil/window_settings.h"
#include "tests/support/run_program.h"
#include "tests/support/unicode_window_fixture.h"

namespace tobrin::testing {
namespace {

namespace fs = std::filesystem;

const std::string kCli = TOBRIN_BINARY_DIR "/cli/tobrin-cli";

// SOURCE_DATE_EPOCH fixes the time stamp and the tag of the window's exports and of
// tobrin-cli's alike, so their bytes can be compared.
class FixedTime {
 public:
  FixedTime() { qputenv("SOURCE_DATE_EPOCH", "1700000000"); }
  ~FixedTime() { qunsetenv("SOURCE_DATE_EPOCH"); }
  FixedTime(const FixedTime&) = delete;
  FixedTime& operator=(const FixedTime&) = delete;
};

class ExportOptionsTest : public UnicodeWindowTest {
 protected:
  ExportOptionsTest() {
    fs::create_directory(dir / "window");
    fs::create_directory(dir / "cli");
  }
  ~ExportOptionsTest() override { SetStampsExports(true); }  // the next test starts afresh

  // The pattern font of 10 x 12 cells, saved and opened as tobrin-cli reads it.
  void OpenCodePageFont() {
    LoadFont(10, 12);
    ASSERT_EQ(WriteFontFile(*doc, dir / "font.tbrn", "GUI_FontDemo.c"), WriteResult::Written);
    window->OpenRecentFile(PathOf("font.tbrn"));
    ASSERT_TRUE(dialogs.messages.empty()) << dialogs.messages.front().toStdString();
  }

  // 352 characters from U+0020 to U+017F: more than Adafruit GFX's bytes can hold.
  void OpenWideUnicodeFont() {
    std::vector<char32_t> codes;
    for (char32_t code = 0x20; code <= 0x17F; ++code) codes.push_back(code);
    OpenUnicode(FontOf(codes, 8, 12));
  }

  const fs::path& FontFile() const {
    static const fs::path codePage = "font.tbrn";
    static const fs::path unicode = "unicode.tbrn";
    return window->Session().HoldsUnicode() ? unicode : codePage;
  }

  // The window's export in `id`, the options dialog answered with `values`, into
  // window/NAME; the file's bytes.
  std::string ExportFromWindow(std::string_view id, const OptionValues& values,
                               const std::string& name) {
    dialogs.optionsAnswers = {values};
    dialogs.saveAnswers = {PathOf(fs::path("window") / name)};
    window->ExportFormatClick(*FindFileFormat(id));
    return ReadWholeFile(dir / "window" / name);
  }

  // tobrin-cli's export of the same font file in `id` with `flags` into cli/NAME.
  std::string ExportFromCli(std::string_view id, const std::vector<std::string>& flags,
                            const std::string& name) {
    std::vector<std::string> argv{kCli, "export", "--format", std::string(id)};
    argv.insert(argv.end(), flags.begin(), flags.end());
    argv.push_back((dir / FontFile()).string());
    argv.push_back((dir / "cli" / name).string());
    const ProgramResult cli = RunProgram(argv);
    EXPECT_EQ(cli.ExitCode, 0) << cli.Err;
    return ReadWholeFile(dir / "cli" / name);
  }

  FixedTime time;
};

struct OptionCase {
  const char* Name;
  const char* Format;
  OptionValues Values;  // the options dialog's answer
  std::vector<std::string> Flags;
  bool Stamped = true;  // "Time stamp in exports" as the Export menu has it
};
void PrintTo(const OptionCase& c, std::ostream* os) { *os << c.Name; }

class WindowExportOptions : public ExportOptionsTest,
                            public ::testing::WithParamInterface<OptionCase> {};

// Each format with each of its options: the window's file is tobrin-cli's, and the dialog
// came before the save dialog (a format without options asks none).
TEST_P(WindowExportOptions, TheWindowWritesWhatTobrinCliWritesWithTheSameFlags) {
  const OptionCase& c = GetParam();
  OpenCodePageFont();
  const FileFormat& format = *FindFileFormat(c.Format);
  const std::string name = StoredNameFor(format, "GUI_FontDemo.c");
  if (!c.Stamped) window->TimeStampInExports1->trigger();
  ASSERT_EQ(StampsExports(), c.Stamped);
  const std::string fromWindow = ExportFromWindow(c.Format, c.Values, name);
  ASSERT_TRUE(dialogs.messages.empty()) << dialogs.messages.front().toStdString();
  ASSERT_FALSE(fromWindow.empty());
  ASSERT_EQ(dialogs.saveDialogs.size(), 1u);
  if (WindowOptionsOf(format).empty()) {
    EXPECT_TRUE(dialogs.optionsDialogs.empty());
    dialogs.optionsAnswers.clear();
  } else {
    ASSERT_EQ(dialogs.optionsDialogs.size(), 1u);
    EXPECT_EQ(dialogs.optionsDialogs[0].format, c.Format);
    EXPECT_EQ(dialogs.optionsDialogs[0].saveDialogsBefore, 0u) << "before the save dialog";
  }
  EXPECT_TRUE(fromWindow == ExportFromCli(c.Format, c.Flags, name)) << "the same bytes";
}

INSTANTIATE_TEST_SUITE_P(
    Options, WindowExportOptions,
    ::testing::Values(
        OptionCase{"C", "c", {}, {}},
        OptionCase{"CWithoutTimeStamp", "c", {}, {"--no-timestamp"}, false},
        OptionCase{"Bdf", "bdf", {}, {}}, OptionCase{"Bmp", "bmp", {}, {}},
        OptionCase{"GfxEveryCharacter", "gfx", {{"chars", ""}}, {}},
        OptionCase{"GfxChosenRange", "gfx", {{"chars", "0x20-0x7E"}}, {"--chars", "0x20-0x7E"}},
        OptionCase{"GfxWithoutTimeStamp", "gfx", {}, {"--no-timestamp"}, false},
        OptionCase{"U8g2BlockName", "u8g2", {{"chars", "Basic Latin"}}, {"--chars", "Basic Latin"}},
        OptionCase{"U8g2WithoutTimeStamp", "u8g2", {}, {"--no-timestamp"}, false},
        OptionCase{"Lvgl9", "lvgl", {{"lvgl", "9"}}, {"--lvgl", "9"}},
        OptionCase{"Lvgl8", "lvgl", {{"lvgl", "8"}}, {"--lvgl", "8"}},
        OptionCase{
            "LvglChosen", "lvgl", {{"chars", "0x30-0x39,0x41"}}, {"--chars", "0x30-0x39,0x41"}},
        OptionCase{"RawDefaults", "raw", {}, {}},
        OptionCase{"RawColumns", "raw", {{"scan", "columns"}}, {"--scan", "columns"}},
        OptionCase{"RawLsbFirst", "raw", {{"bit-order", "lsb"}}, {"--bit-order", "lsb"}},
        OptionCase{"RawCell", "raw", {{"crop", "cell"}}, {"--crop", "cell"}},
        OptionCase{
            "RawEveryOption",
            "raw",
            {{"scan", "columns"}, {"bit-order", "lsb"}, {"crop", "cell"}, {"chars", "0x41-0x5A"}},
            {"--scan", "columns", "--bit-order", "lsb", "--crop", "cell", "--chars", "0x41-0x5A",
             "--no-timestamp"},
            false}),
    [](const auto& test) { return std::string(test.param.Name); });

// A Unicode font of more characters than Adafruit GFX holds is refused before any file is
// asked for, in the window's words; with a chosen list it goes out as tobrin-cli writes it.
TEST_F(ExportOptionsTest, AUnicodeFontGoesOutForAdafruitGfxWithAChosenList) {
  OpenWideUnicodeFont();
  dialogs.optionsAnswers = {OptionValues{}};
  window->ExportFormatClick(*FindFileFormat("gfx"));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  const QString refusal = dialogs.messages[0];
  EXPECT_TRUE(refusal.startsWith(QStringLiteral("Can't export Adafruit GFX font: ")))
      << refusal.toStdString();
  EXPECT_TRUE(refusal.contains(QStringLiteral("Characters box"))) << refusal.toStdString();
  EXPECT_FALSE(refusal.contains(QStringLiteral("--chars"))) << refusal.toStdString();
  EXPECT_TRUE(dialogs.saveDialogs.empty()) << "no file name asked";

  dialogs.messages.clear();
  const std::string fromWindow =
      ExportFromWindow("gfx", {{"chars", "Basic Latin,U+0410-U+044F"}}, "hand.h");
  ASSERT_TRUE(dialogs.messages.empty()) << dialogs.messages.front().toStdString();
  ASSERT_FALSE(fromWindow.empty());
  EXPECT_TRUE(fromWindow ==
              ExportFromCli("gfx", {"--chars", "Basic Latin,U+0410-U+044F"}, "hand.h"));
}

struct RefusalCase {
  const char* Name;
  const char* Format;
  OptionValues Values;
  const char* Says;  // a part of the message
};
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.Name; }

class RefusedBeforeTheFileDialog : public ExportOptionsTest,
                                   public ::testing::WithParamInterface<RefusalCase> {};

// Whatever cannot be written is told before the save dialog, and nothing is written.
TEST_P(RefusedBeforeTheFileDialog, NoFileIsAskedFor) {
  const RefusalCase& c = GetParam();
  OpenWideUnicodeFont();
  dialogs.optionsAnswers = {c.Values};
  window->ExportFormatClick(*FindFileFormat(c.Format));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_TRUE(dialogs.messages[0].contains(QString::fromUtf8(c.Says)))
      << dialogs.messages[0].toStdString();
  EXPECT_FALSE(dialogs.messages[0].contains(QStringLiteral("--")))
      << dialogs.messages[0].toStdString();
  EXPECT_TRUE(dialogs.saveDialogs.empty());
  EXPECT_TRUE(fs::is_empty(dir / "window"));
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusedBeforeTheFileDialog,
    ::testing::Values(
        RefusalCase{"GfxTooManyCharacters", "gfx", {}, "choose fewer in the Characters box"},
        RefusalCase{"BmpOfAUnicodeFont", "bmp", {}, "a BMP sheet holds the 256 codes"},
        RefusalCase{"AListThatDoesNotRead", "u8g2", {{"chars", "0x20-"}}, "Characters:"},
        RefusalCase{"NoCharacterOfTheList",
                    "raw",
                    {{"chars", "U+3000-U+3010"}},
                    "no characters to export"}),
    [](const auto& test) { return std::string(test.param.Name); });

// The dialog opens on what was chosen last for this font; a font opened anew starts from the
// defaults. The time stamp is never one of its choices: the Export menu's "Time stamp in
// exports" is the one setting of every export.
TEST_F(ExportOptionsTest, ChoicesAreRememberedForTheFont) {
  OpenCodePageFont();
  ExportFromWindow("lvgl", {{"lvgl", "8"}, {"chars", "0x20-0x7E"}}, "a.c");
  ExportFromWindow("lvgl", {{"lvgl", "8"}, {"chars", "0x20-0x7E"}}, "b.c");
  ExportFromWindow("raw", {}, "c.h");
  ASSERT_EQ(dialogs.optionsDialogs.size(), 3u);
  EXPECT_EQ(dialogs.optionsDialogs[0].initial, OptionValues{}) << "the defaults at first";
  EXPECT_EQ(dialogs.optionsDialogs[1].initial,
            (OptionValues{{"lvgl", "8"}, {"chars", "0x20-0x7E"}}));
  EXPECT_EQ(dialogs.optionsDialogs[2].initial, OptionValues{}) << "each format its own";
  EXPECT_TRUE(window->TimeStampInExports1->isChecked());

  window->OpenRecentFile(PathOf("font.tbrn"));
  ExportFromWindow("lvgl", {}, "d.c");
  ASSERT_EQ(dialogs.optionsDialogs.size(), 4u);
  EXPECT_EQ(dialogs.optionsDialogs[3].initial, OptionValues{}) << "a font opened anew";
}

// Cancelling the options dialog ends the export before its save dialog.
TEST_F(ExportOptionsTest, CancellingTheOptionsAsksNothingMore) {
  OpenCodePageFont();
  dialogs.optionsAnswers = {std::nullopt};
  window->ExportFormatClick(*FindFileFormat("raw"));
  EXPECT_EQ(dialogs.optionsDialogs.size(), 1u);
  EXPECT_TRUE(dialogs.saveDialogs.empty());
  EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
}  // namespace tobrin::testing
