// New, Open and Import with unsaved changes first ask the close prompt's question: Yes saves
// and goes on only once the file is written, No goes on and lets the changes go, Cancel stops
// with nothing changed. Without unsaved changes they ask nothing.
#include <QAction>
#include <QLineEdit>
#include <QToolButton>
#include <cstring>
#include <string>
#include <vector>

#include "font/font_file.h"
#include "main_futil/surface_widgets.h"
#include "tests/support/scripted_dialogs.h"

namespace tobrin::testing {
namespace {

namespace fs = std::filesystem;
using Answer = WindowDialogs::Answer;

// The scripted dialogs with a font dialog that always chooses DejaVu Sans 8, and one log of
// every dialog in the order they came up.
class LoggedDialogs : public ScriptedDialogs {
 public:
  std::vector<std::string> log;
  std::vector<FontChoice> fontsOffered;

  std::optional<QString> GetOpenFileName(QWidget* parent, const QString& filter) override {
    log.push_back("open dialog");
    return ScriptedDialogs::GetOpenFileName(parent, filter);
  }
  std::optional<QString> GetSaveFileName(QWidget* parent, const QString& initialPath,
                                         const QString& filter) override {
    log.push_back("save dialog");
    return ScriptedDialogs::GetSaveFileName(parent, initialPath, filter);
  }
  Answer AskWarning(QWidget* parent, const QString& text, bool withCancel) override {
    log.push_back("question " + text.toStdString());
    return ScriptedDialogs::AskWarning(parent, text, withCancel);
  }
  void ShowMessage(QWidget* parent, const QString& text) override {
    log.push_back("message " + text.section(QLatin1Char('\n'), 0, 0).toStdString());
    ScriptedDialogs::ShowMessage(parent, text);
  }
  std::optional<FontChoice> ChooseFont(QWidget*, const FontChoice& initial) override {
    log.push_back("font dialog");
    fontsOffered.push_back(initial);
    return MakeFontChoice("DejaVu Sans", 8);
  }
};

enum class Command { New, Open, Import };

struct Route {
  const char* name;
  Command command;
  void (*run)(TMainForm& window);
};

const Route kRoutes[] = {
    {"NewButton", Command::New, [](TMainForm& w) { w.tbNew->click(); }},
    {"NewMenu", Command::New, [](TMainForm& w) { w.New1->trigger(); }},
    {"OpenButton", Command::Open, [](TMainForm& w) { w.tbOpenFile->click(); }},
    {"OpenMenu", Command::Open, [](TMainForm& w) { w.Loadfromfile1->trigger(); }},
    {"ImportButton", Command::Import, [](TMainForm& w) { w.tbImportFont->click(); }},
    {"ImportMenu", Command::Import, [](TMainForm& w) { w.Loadfont1->trigger(); }},
};

struct Reply {
  const char* name;
  bool modified;                 // unsaved changes before the command
  std::optional<Answer> answer;  // to "File no save. Save?"
  const char* saveTo;            // the save dialog's answer after Yes; nullptr cancels it
  bool goesOn;
};

const Reply kReplies[] = {
    {"NothingUnsaved", false, std::nullopt, nullptr, true},
    {"YesAndSaved", true, Answer::Yes, "saved.tbrn", true},
    {"YesButSaveCancelled", true, Answer::Yes, nullptr, false},
    {"YesButSaveFailed", true, Answer::Yes, "missing/saved.tbrn", false},
    {"No", true, Answer::No, nullptr, true},
    {"Cancel", true, Answer::Cancel, nullptr, false},
};

using Case = std::tuple<Route, Reply>;

// What a command that stops must leave as it was.
struct Snapshot {
  std::vector<std::byte> document;
  QString title, documentName, outputName;
  bool modified;

  static Snapshot Of(TMainForm& window) {
    return {SerializeFontFile(window.Document()), window.windowTitle(), DocumentName,
            window.edtOutFont->text(), window.Modified};
  }
  bool operator==(const Snapshot&) const = default;
};

class UnsavedWorkTest : public WindowFixture<LoggedDialogs>,
                        public ::testing::WithParamInterface<Case> {
 protected:
  QString PathOf(const fs::path& name) const {
    return QString::fromStdString((dir / name).string());
  }
  TempDir dir;
};

TEST_P(UnsavedWorkTest, AsksFirstAndGoesOnOnlyWhenTheChangesAreSavedOrGivenUp) {
  const auto& [route, reply] = GetParam();
  // The file Open reads when it goes on: every pixel paper, cell 9 x 11.
  {
    auto other = std::make_unique<FontDocument>();
    ClearGlyphTable(*other);
    other->Params.CellWidth = 9;
    other->Params.CellHeight = 11;
    ASSERT_EQ(WriteFontFile(*other, dir / "other.tbrn", "other.c"), WriteResult::Written);
  }
  LoadFont(12, 14);
  // An edit leaves a step to undo, which belongs to this font only.
  QTest::mouseClick(window->pbChar, Qt::LeftButton, {}, EditorSquareCentre(2, 3));
  ASSERT_TRUE(window->sbUndo->isEnabled());
  window->edtOutFont->setText(QStringLiteral("work.c"));
  DocumentName = QStringLiteral("work.tbrn");
  window->SetModified(reply.modified);
  const Snapshot before = Snapshot::Of(*window);
  const GlyphTable glyphsBefore = doc->Glyphs;
  if (reply.answer) dialogs.warningAnswers = {*reply.answer};
  if (reply.answer == Answer::Yes) {
    dialogs.saveAnswers = {reply.saveTo ? std::optional(PathOf(reply.saveTo)) : std::nullopt};
  }
  dialogs.openAnswers = {PathOf("other.tbrn")};

  route.run(*window);

  std::vector<std::string> expected;
  if (reply.modified) expected.push_back("question File no save. Save?");
  if (reply.answer == Answer::Yes) expected.push_back("save dialog");
  if (reply.answer == Answer::Yes && reply.saveTo != nullptr && !reply.goesOn) {
    expected.push_back("message Can't open file for write");
  }
  if (reply.goesOn && route.command == Command::Open) expected.push_back("open dialog");
  if (reply.goesOn && route.command == Command::Import) expected.push_back("font dialog");
  EXPECT_EQ(dialogs.log, expected);
  for (const ScriptedDialogs::Question& question : dialogs.questions) {
    EXPECT_TRUE(question.withCancel) << "Yes, No and Cancel";
  }

  if (reply.answer == Answer::Yes && reply.goesOn) {
    // What was saved is the document as it was before the command replaced it.
    auto saved = std::make_unique<FontDocument>();
    ASSERT_EQ(ReadFontFile(*saved, dir / reply.saveTo), ReadResult::Read);
    EXPECT_EQ(std::memcmp(&saved->Glyphs, &glyphsBefore, sizeof glyphsBefore), 0);
    EXPECT_EQ(TextOf(saved->OutFileName), "work.c");
  }

  if (!reply.goesOn) {
    EXPECT_TRUE(Snapshot::Of(*window) == before) << "a command that stops changes nothing";
    EXPECT_TRUE(window->pbChar->isVisibleTo(window.get()));
    EXPECT_TRUE(window->sbUndo->isEnabled()) << "the step is still there to undo";
    return;
  }
  // Undo would paint the replaced font's glyph into the new one.
  EXPECT_FALSE(window->sbUndo->isEnabled());
  EXPECT_FALSE(window->Undo1->isEnabled());
  switch (route.command) {
    case Command::New:
      EXPECT_EQ(window->windowTitle(), QStringLiteral("Tobrin v.1.0 : 'NONE'"));
      EXPECT_FALSE(window->Modified);
      EXPECT_FALSE(window->pbChar->isVisibleTo(window.get()));
      break;
    case Command::Open:
      EXPECT_EQ(doc->Params.CellWidth, 9);
      EXPECT_EQ(window->windowTitle(), QStringLiteral("Tobrin v.1.0 : 'other.tbrn'"));
      EXPECT_FALSE(window->Modified);
      break;
    case Command::Import:
      EXPECT_EQ(TextOf(doc->FontName), "DejaVu_Sans");
      EXPECT_EQ(doc->Params.FontSize, 8);
      EXPECT_TRUE(window->Modified);
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(CommandsAndAnswers, UnsavedWorkTest,
                         ::testing::Combine(::testing::ValuesIn(kRoutes),
                                            ::testing::ValuesIn(kReplies)),
                         [](const ::testing::TestParamInfo<Case>& test) {
                           return std::string(std::get<0>(test.param).name) +
                                  std::get<1>(test.param).name;
                         });

}  // namespace
}  // namespace tobrin::testing
