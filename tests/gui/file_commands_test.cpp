// Open, Save and the close prompt, driven through the window's buttons and menu items with
// scripted dialogs: the files they read and write, the questions and messages, and that a
// cancel or a failure leaves document, title and flag as they were.
#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <fstream>
#include <string>

#include "font/font_file.h"
#include "font/unicode_font_file.h"
#include "main_futil/surface_widgets.h"
#include "platform/widgets/spin_edit.h"
#include "tests/support/run_program.h"
#include "tests/support/scripted_dialogs.h"

namespace tobrin::testing {
namespace {

namespace fs = std::filesystem;
using Answer = WindowDialogs::Answer;

const QString kFilter = "Tobrin files (*.tbrn);;All files (*.*)";

// A font as the program saves it, every glyph measured in its W x H cell.
std::vector<std::byte> FontFileBytes(int w, int h, std::string_view outputName) {
  auto source = std::make_unique<FontDocument>();
  FillPattern(*source);
  StoreText(source->FontName, "Demo_Sans");
  StoreText(source->OutFileName, outputName);
  source->Params = FontParams{w, h, 12, 1, 0, 204};
  for (GlyphRecord& glyph : source->Glyphs) MeasureGlyph(glyph, w, h);
  return SerializeFontFile(*source);
}

void WriteBytes(const fs::path& path, std::span<const std::byte> bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::byte> ReadBytes(const fs::path& path) {
  const std::string text = ReadWholeFile(path);
  const auto* data = reinterpret_cast<const std::byte*>(text.data());
  return {data, data + text.size()};
}

// Everything a failed or cancelled command must leave as it was.
struct WindowSnapshot {
  std::vector<std::byte> document;
  QString title, documentName, outputName;
  bool modified;
  int seW, cellWidth, code;

  static WindowSnapshot Of(TMainForm& window) {
    return {SerializeFontFile(window.Document()),
            window.windowTitle(),
            DocumentName,
            window.edtOutFont->text(),
            window.Modified,
            window.seW->Value(),
            window.Document().Params.CellWidth,
            window.Document().CurrentCode()};
  }
  bool operator==(const WindowSnapshot&) const = default;
};

// A cell of 3 x 4 lies below the spin edits' ranges: they show 5 and 7 while the document
// keeps 3 and 4, which proves that no change handler ran. Unsaved changes are replaced once
// the user has let them go.
TEST_F(CommandWindowTest, OpenReadsTheFileAndEntersTheStateWithAFont) {
  WriteBytes(dir / "demo.tbrn", FontFileBytes(3, 4, "GUI_FontDemo.c"));
  window->SetModified(true);
  dialogs.warningAnswers = {Answer::No};
  dialogs.openAnswers = {PathOf("demo.tbrn")};

  window->tbOpenFile->click();

  ASSERT_EQ(dialogs.questions.size(), 1u);
  EXPECT_EQ(dialogs.questions[0].text, QStringLiteral("File no save. Save?"));
  ASSERT_EQ(dialogs.openDialogs.size(), 1u);
  EXPECT_EQ(dialogs.openDialogs[0].filter, kFilter);
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(SerializeFontFile(*doc), ReadBytes(dir / "demo.tbrn"));
  EXPECT_EQ(window->edtOutFont->text(), "GUI_FontDemo.c");
  EXPECT_EQ(window->seW->Value(), 5);
  EXPECT_EQ(window->seH->Value(), 7);
  EXPECT_EQ(doc->Params.CellWidth, 3);
  EXPECT_EQ(doc->Params.CellHeight, 4);
  EXPECT_EQ(window->seW->Minimum(), 5);
  EXPECT_EQ(window->seH->Minimum(), 7);
  EXPECT_EQ(window->seW->Maximum(), 32);
  EXPECT_EQ(window->seH->Maximum(), 32);
  EXPECT_TRUE(window->pbChar->isVisibleTo(window.get()));
  EXPECT_TRUE(window->tbSaveFile->isEnabled());
  EXPECT_TRUE(window->Convert1->menuAction()->isEnabled());
  EXPECT_EQ(doc->CurrentCode(), 0);
  EXPECT_EQ(window->lCharCode->text(), "0 (0x00)");
  EXPECT_EQ(DocumentName, "demo.tbrn");
  EXPECT_EQ(window->windowTitle(), "Tobrin v.1.0 : 'demo.tbrn'");
  EXPECT_FALSE(window->Modified);
}

// The window takes the focus back after the dialog, but the output-name field that held it
// keeps it: leaving the field would run its handler, which turns the spaces of the name just
// read into underscores.
TEST_F(CommandWindowTest, OpenLeavesTheFocusInTheOutputNameField) {
  WriteBytes(dir / "spaced.tbrn", FontFileBytes(12, 14, "my font.c"));
  LoadFont(8, 8);
  window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  window->edtOutFont->setFocus();
  ASSERT_TRUE(window->edtOutFont->hasFocus());
  dialogs.openAnswers = {PathOf("spaced.tbrn")};

  window->tbOpenFile->click();

  EXPECT_TRUE(window->edtOutFont->hasFocus());
  EXPECT_EQ(window->edtOutFont->text(), "my font.c");
  EXPECT_EQ(window->windowTitle(), "Tobrin v.1.0 : 'spaced.tbrn'");
}

struct OpenFailure {
  std::string name;
  void (*makeFile)(const fs::path& path);  // nullptr: the dialog is cancelled
  QString message;                         // empty: none
  QString reason = {};  // the line below it after the file's path: the system's or the reader's
};
void PrintTo(const OpenFailure& c, std::ostream* os) { *os << c.name; }

class OpenFailureTest : public CommandWindowTest,
                        public ::testing::WithParamInterface<OpenFailure> {};

TEST_P(OpenFailureTest, ShowsItsMessageAndChangesNothing) {
  const OpenFailure& c = GetParam();
  LoadFont(12, 14);
  window->SelectCell(2, 3);
  window->edtOutFont->setText("keep.c");
  DocumentName = "kept.tbrn";
  window->SetModified(true);
  const WindowSnapshot before = WindowSnapshot::Of(*window);
  dialogs.warningAnswers = {Answer::No};  // the changes may go, but the open changes nothing
  const fs::path path = dir / "chosen.tbrn";
  if (c.makeFile != nullptr) c.makeFile(path);
  dialogs.openAnswers = {c.name == "Cancelled" ? std::nullopt : std::optional(PathOf(path))};

  window->Loadfromfile1->trigger();

  EXPECT_EQ(FirstLines(dialogs.messages),
            c.message.isEmpty() ? std::vector<QString>{} : std::vector<QString>{c.message});
  if (!c.reason.isEmpty()) {
    EXPECT_EQ(dialogs.messages,
              std::vector<QString>{c.message + "\n" + PathOf("chosen.tbrn") + ": " + c.reason});
  }
  EXPECT_TRUE(WindowSnapshot::Of(*window) == before);
}

INSTANTIATE_TEST_SUITE_P(
    Files, OpenFailureTest,
    ::testing::Values(OpenFailure{"WrongSignature",
                                  [](const fs::path& p) {
                                    auto bytes = FontFileBytes(12, 14, "x.c");
                                    bytes[7] = std::byte{'k'};
                                    WriteBytes(p, bytes);
                                  },
                                  "File format not supported",
                                  "Not a Tobrin font file: it does not begin "
                                  "with a font file's signature"},
                      OpenFailure{"Truncated",
                                  [](const fs::path& p) {
                                    auto bytes = FontFileBytes(12, 14, "x.c");
                                    bytes.resize(10000);
                                    WriteBytes(p, bytes);
                                  },
                                  "File format not supported",
                                  "Damaged font file: it ends after 10000 "
                                  "bytes; a font file holds 263768"},
                      OpenFailure{"DamagedUnicodeFont",
                                  [](const fs::path& p) {
                                    UnicodeFont font;
                                    font.Params = FontParams{8, 8, 8, 0, 0, 0};
                                    auto bytes = SerializeUnicodeFontFile(font);
                                    bytes[600] = std::byte{1};
                                    bytes[602] = std::byte{1};
                                    WriteBytes(p, bytes);
                                  },
                                  "File format not supported",
                                  "Damaged Unicode font file: it claims 65537 "
                                  "characters; the plane holds at most 65536"},
                      OpenFailure{"Missing", [](const fs::path&) {}, "Can't open file for read",
                                  "No such file or directory"},
                      OpenFailure{"AFolder", [](const fs::path& p) { fs::create_directory(p); },
                                  "Can't open file for read", "Is a directory"},
                      OpenFailure{"Cancelled", nullptr, ""}),
    [](const auto& test) { return test.param.name; });

// Opening and saving at once gives the same bytes, but for byte 250 of the output name: the
// reader cuts a longer name there.
TEST_F(CommandWindowTest, SaveRightAfterOpenWritesTheSameBytesButTheCutOutputName) {
  std::vector<std::byte> original = FontFileBytes(12, 14, "");
  constexpr std::size_t kOutputNameField = 320;
  for (std::size_t i = 0; i < kTextFieldSize; ++i) original[kOutputNameField + i] = std::byte{'n'};
  WriteBytes(dir / "long.tbrn", original);
  dialogs.openAnswers = {PathOf("long.tbrn")};
  window->tbOpenFile->click();
  dialogs.saveAnswers = {PathOf("copy")};
  window->tbSaveFile->click();

  const std::vector<std::byte> copy = ReadBytes(dir / "copy.tbrn");
  ASSERT_EQ(copy.size(), original.size());
  std::vector<std::size_t> differing;
  for (std::size_t i = 0; i < copy.size(); ++i) {
    if (copy[i] != original[i]) differing.push_back(i);
  }
  EXPECT_EQ(differing, std::vector<std::size_t>{kOutputNameField + 250});
  EXPECT_EQ(copy[kOutputNameField + 250], std::byte{0});
}

struct SaveCase {
  std::string name;
  std::optional<QString> chosen;  // the dialog's answer, a name in the test's folder
  std::string existing;           // a file there before the save
  std::optional<Answer> answer;   // to "File exist. Rewrite?"
  std::string savedAs;            // empty: nothing may be written
};
void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }

class SaveTest : public CommandWindowTest, public ::testing::WithParamInterface<SaveCase> {};

// ".tbrn" is added only to a name without extension, and the overwrite question concerns
// the final name. A cancel or a No changes nothing.
TEST_P(SaveTest, WritesUnderTheFinalNameOrChangesNothing) {
  const SaveCase& c = GetParam();
  LoadFont(12, 14);
  window->edtOutFont->setText("demo_out.c");
  DocumentName = "GUI_FontDemo_12.tBRN";
  window->SetModified(true);
  if (!c.existing.empty()) std::ofstream(dir / c.existing) << "old contents";
  const WindowSnapshot before = WindowSnapshot::Of(*window);
  dialogs.saveAnswers = {c.chosen ? std::optional(PathOf(c.chosen->toStdString())) : std::nullopt};
  if (c.answer) dialogs.warningAnswers = {*c.answer};

  window->tbSaveFile->click();

  ASSERT_EQ(dialogs.saveDialogs.size(), 1u);
  EXPECT_EQ(dialogs.saveDialogs[0].initialPath, "GUI_FontDemo_12.tBRN");
  EXPECT_EQ(dialogs.saveDialogs[0].filter, kFilter);
  ASSERT_EQ(dialogs.questions.size(), c.answer ? 1u : 0u);
  if (c.answer) {
    EXPECT_EQ(dialogs.questions[0].text, "File exist. Rewrite?");
    EXPECT_FALSE(dialogs.questions[0].withCancel);
  }
  EXPECT_TRUE(dialogs.messages.empty());

  const std::size_t filesBefore = c.existing.empty() ? 0 : 1;
  const auto filesNow = std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator());
  if (c.savedAs.empty()) {
    EXPECT_EQ(filesNow, static_cast<long>(filesBefore));
    if (!c.existing.empty()) {
      EXPECT_EQ(ReadWholeFile(dir / c.existing), "old contents");
    }
    EXPECT_TRUE(WindowSnapshot::Of(*window) == before);
    return;
  }
  EXPECT_EQ(TextOf(doc->OutFileName), "demo_out.c");
  EXPECT_EQ(ReadBytes(dir / c.savedAs), SerializeFontFile(*doc));
  EXPECT_EQ(DocumentName.toStdString(), c.savedAs);
  EXPECT_EQ(window->windowTitle().toStdString(), "Tobrin v.1.0 : '" + c.savedAs + "'");
  EXPECT_FALSE(window->Modified);
}

INSTANTIATE_TEST_SUITE_P(
    Names, SaveTest,
    ::testing::Values(SaveCase{"NoExtension", "plain", "", {}, "plain.tbrn"},
                      SaveCase{"OtherExtension", "font.bin", "", {}, "font.bin"},
                      SaveCase{
                          "GeneratedName", "GUI_FontDemo_12.tBRN", "", {}, "GUI_FontDemo_12.tBRN"},
                      SaveCase{"ExistingYes", "old", "old.tbrn", Answer::Yes, "old.tbrn"},
                      SaveCase{"ExistingNo", "old", "old.tbrn", Answer::No, ""},
                      SaveCase{"SameNameWithoutExtension", "old", "old", {}, "old.tbrn"},
                      SaveCase{"Cancelled", std::nullopt, "", {}, ""}),
    [](const auto& test) { return test.param.name; });

struct SaveFailure {
  std::string name;
  std::string path;            // in the test's folder
  std::size_t failAfterBytes;  // 0: no fault
  QString message;
};
void PrintTo(const SaveFailure& c, std::ostream* os) { *os << c.name; }

class SaveFailureTest : public CommandWindowTest,
                        public ::testing::WithParamInterface<SaveFailure> {};

TEST_P(SaveFailureTest, ShowsItsMessageAndChangesNothing) {
  const SaveFailure& c = GetParam();
  LoadFont(12, 14);
  window->edtOutFont->setText("new_name.c");
  window->SetModified(true);
  const WindowSnapshot before = WindowSnapshot::Of(*window);
  dialogs.saveAnswers = {PathOf(c.path)};
  {
    std::optional<ScopedWriteFault> fault;
    if (c.failAfterBytes > 0) fault.emplace(c.failAfterBytes);
    window->Savetofile1->trigger();
  }
  EXPECT_EQ(FirstLines(dialogs.messages), std::vector<QString>{c.message});
  EXPECT_FALSE(fs::exists(dir / c.path));
  EXPECT_TRUE(WindowSnapshot::Of(*window) == before);
}

INSTANTIATE_TEST_SUITE_P(Faults, SaveFailureTest,
                         ::testing::Values(SaveFailure{"CannotCreate", "missing/font.tbrn", 0,
                                                       "Can't open file for write"},
                                           SaveFailure{"DiskFull", "font.tbrn", 1000,
                                                       "Can't write file"}),
                         [](const auto& test) { return test.param.name; });

struct CloseCase {
  std::string name;
  Answer answer;
  std::optional<std::string> saveTo;  // the save dialog's answer after Yes
  bool closes;
  bool modifiedAfter;
  bool saveFails = false;  // saveTo names a folder that does not exist
};
void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

class ClosePromptTest : public CommandWindowTest,
                        public ::testing::WithParamInterface<CloseCase> {};

// Yes saves and closes once the file is written; a cancelled or failed save keeps the window
// open with its changes. No closes and loses the changes; Cancel keeps everything.
TEST_P(ClosePromptTest, AnswersDecideWhetherTheWindowCloses) {
  const CloseCase& c = GetParam();
  LoadFont(12, 14);
  window->SetModified(true);
  window->show();
  dialogs.warningAnswers = {c.answer};
  if (c.answer == Answer::Yes) {
    dialogs.saveAnswers = {c.saveTo ? std::optional(PathOf(*c.saveTo)) : std::nullopt};
  }

  window->Exit1->trigger();

  ASSERT_EQ(dialogs.questions.size(), 1u);
  EXPECT_EQ(dialogs.questions[0].text, "File no save. Save?");
  EXPECT_TRUE(dialogs.questions[0].withCancel);
  EXPECT_EQ(dialogs.saveDialogs.size(), c.answer == Answer::Yes ? 1u : 0u);
  EXPECT_EQ(window->isVisible(), !c.closes);
  EXPECT_EQ(window->Modified, c.modifiedAfter);
  EXPECT_EQ(fs::exists(dir / (c.saveTo.value_or("none") + ".tbrn")), !c.modifiedAfter);
  EXPECT_EQ(dialogs.messages.size(), c.saveFails ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ClosePromptTest,
    ::testing::Values(CloseCase{"YesSaved", Answer::Yes, "saved", true, false},
                      CloseCase{"YesSaveCancelled", Answer::Yes, std::nullopt, false, true},
                      CloseCase{"YesSaveFailed", Answer::Yes, "missing/saved", false, true, true},
                      CloseCase{"No", Answer::No, std::nullopt, true, true},
                      CloseCase{"Cancel", Answer::Cancel, std::nullopt, false, true}),
    [](const auto& test) { return test.param.name; });

TEST_F(CommandWindowTest, CloseWithoutChangesAsksNothing) {
  LoadFont(12, 14);
  window->show();
  window->Exit1->trigger();
  EXPECT_TRUE(dialogs.questions.empty());
  EXPECT_FALSE(window->isVisible());
}

// The Exit item, its key Ctrl+Q, the title bar's close button (close()) and the close request
// that the window system sends for Alt+F4 or the system menu all ask.
TEST_F(CommandWindowTest, EveryWayOfClosingAsks) {
  LoadFont(12, 14);
  window->SetModified(true);
  ShowActive();
  const std::vector<std::function<void()>> ways = {
      [&] { window->Exit1->trigger(); },
      [&] { QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier); },
      [&] { window->close(); },
      [&] {
        QCloseEvent request;
        QCoreApplication::sendEvent(window.get(), &request);
      }};
  for (std::size_t i = 0; i < ways.size(); ++i) {
    dialogs.warningAnswers = {Answer::Cancel};
    ways[i]();
    EXPECT_EQ(dialogs.questions.size(), i + 1) << "way " << i;
    EXPECT_TRUE(window->isVisible()) << "way " << i;
  }
}

// Ctrl+Q quits as closing does: with no changes at once, with changes once they are given up.
TEST_F(CommandWindowTest, CtrlQQuitsOnceTheChangesAreGivenUp) {
  LoadFont(12, 14);
  window->SetModified(true);
  ShowActive();
  dialogs.warningAnswers = {Answer::No};
  QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
  ASSERT_EQ(dialogs.questions.size(), 1u);
  EXPECT_EQ(dialogs.questions[0].text, "File no save. Save?");
  EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace tobrin::testing
