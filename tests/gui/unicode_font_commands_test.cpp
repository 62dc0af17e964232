// The Font menu's "Add characters..." and "Convert to Unicode font", each one step of Undo, and
// the import of a list of characters chosen in the font dialog.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

#include "export/file_formats.h"
#include "export/rom_table.h"
#include "font/exported_glyphs.h"
#include "main_futil/preview_window.h"
#include "main_futil/unicode_char_map.h"
#include "platform/widgets/spin_edit.h"
#include "tests/support/font_choices.h"
#include "tests/support/font_file_paths.h"
#include "tests/support/unicode_window_fixture.h"

namespace tobrin::testing {
namespace {

FontAndCharacters DejaVu(const char* list) {
  return {MakeFontChoice("DejaVu Sans", 12), {QString::fromUtf8(list), {}, false}};
}

QString Status(const TMainForm& window) { return window.StatusBar1->currentMessage(); }

TEST_F(UnicodeWindowTest, AddCharactersDrawsTheChosenOnesAndUndoTakesThemAway) {
  OpenUnicode(FontOf({U'A', U'B', U'\u0416'}, 8, 12));
  EXPECT_TRUE(window->AddCharacters1->isEnabled());
  EXPECT_FALSE(window->ConvertToUnicode1->isEnabled());
  const UnicodeFont before = window->Session().Unicode();

  // A, which the font has, is kept; U+4E00 is not in DejaVu Sans.
  dialogs.fontAndCharactersAnswers.push_back(DejaVu("U+0041, U+0391-U+0393, U+4E00"));
  window->AddCharacters1->trigger();
  ASSERT_EQ(dialogs.charactersDialogs.size(), 1u);
  EXPECT_TRUE(dialogs.charactersDialogs[0].required);
  EXPECT_EQ(Status(*window), QStringLiteral("Added 3 characters, kept 1 character the font has; "
                                            "1 character not in DejaVu Sans: U+4E00"));
  const UnicodeFont& font = window->Session().Unicode();
  EXPECT_EQ(font.Size(), 6u);
  EXPECT_EQ(*font.Find(U'A'), *before.Find(U'A'));
  ASSERT_TRUE(font.Contains(U'\u0392'));
  EXPECT_GT(font.Find(U'\u0392')->Width, 0);  // drawn, with ink
  EXPECT_FALSE(font.Contains(U'\u4E00'));
  // The map has the new row, and the dialog offers the last choice again.
  EXPECT_EQ(window->unicodeMap->Rows().Count(), 3u);
  EXPECT_EQ(window->dlgAddCharacters.List, QStringLiteral("U+0041, U+0391-U+0393, U+4E00"));

  window->Undo1->trigger();
  EXPECT_TRUE(window->Session().Unicode() == before);
  EXPECT_EQ(window->unicodeMap->Rows().Count(), 2u);
  window->Redo1->trigger();
  EXPECT_EQ(window->Session().Unicode().Size(), 6u);

  // Replacing: A drawn again from the face.
  dialogs.fontAndCharactersAnswers.push_back(FontAndCharacters{
      MakeFontChoice("DejaVu Sans", 12), CharacterChoice{QStringLiteral("U+0041"), {}, true}});
  window->AddCharacters1->trigger();
  EXPECT_EQ(Status(*window), QStringLiteral("Added 0 characters, replaced 1 character"));
  EXPECT_FALSE(*window->Session().Unicode().Find(U'A') == *before.Find(U'A'));

  // A list the dialog would refuse, answered by a stand-in anyway: the reason, nothing added.
  dialogs.fontAndCharactersAnswers.push_back(DejaVu("Klingon"));
  window->AddCharacters1->trigger();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_TRUE(dialogs.messages[0].startsWith(QStringLiteral("Characters: ")));
  EXPECT_EQ(window->Session().Unicode().Size(), 6u);
}

TEST_F(UnicodeWindowTest, ConvertTurnsTheCodePageFontIntoAUnicodeOneUntilUndone) {
  LoadFont(8, 12);
  EXPECT_TRUE(window->ConvertToUnicode1->isEnabled());
  EXPECT_FALSE(window->AddCharacters1->isEnabled());
  EXPECT_FALSE(window->GoToCharacter1->isEnabled());
  const GlyphRecord a = doc->Glyph(0x41);

  window->ConvertToUnicode1->trigger();
  ASSERT_TRUE(window->Session().HoldsUnicode());
  const UnicodeFont& font = window->Session().Unicode();
  EXPECT_EQ(Status(*window),
            QStringLiteral("Converted to a Unicode font of %1 characters").arg(font.Size()));
  ASSERT_TRUE(font.Contains(U'A'));
  // The glyph as every export takes it: its ink inside the cell, measured.
  EXPECT_EQ(*font.Find(U'A'), CellGlyphOf(a, 8, 12));
  EXPECT_NE(BitsOf(a), CellGlyphOf(a, 8, 12));  // the fixture holds ink past the cell
  EXPECT_FALSE(window->unicodeMap->isHidden());
  EXPECT_TRUE(window->imgABC->isHidden());
  EXPECT_TRUE(window->GoToCharacter1->isEnabled());
  EXPECT_FALSE(window->ConvertToUnicode1->isEnabled());
  EXPECT_GT(window->unicodeMap->Rows().Count(), 6u);

  window->Undo1->trigger();
  EXPECT_FALSE(window->Session().HoldsUnicode());
  EXPECT_TRUE(window->unicodeMap->isHidden());
  EXPECT_FALSE(window->imgABC->isHidden());
  EXPECT_TRUE(window->ConvertToUnicode1->isEnabled());
  EXPECT_TRUE(SameRecord(doc->Glyph(0x41), a));
  EXPECT_TRUE(window->lCharName->isHidden());
}

TEST_F(UnicodeWindowTest, ImportWithACharacterListMakesAUnicodeFontOfThem) {
  dialogs.fontAndCharactersAnswers.push_back(DejaVu("Basic Latin, U+20AC, U+4E00"));
  window->tbImportFont->click();
  ASSERT_EQ(dialogs.charactersDialogs.size(), 1u);
  EXPECT_FALSE(dialogs.charactersDialogs[0].required);
  ASSERT_TRUE(window->Session().HoldsUnicode());
  const UnicodeFont& font = window->Session().Unicode();
  EXPECT_EQ(font.Size(), 96u);  // U+0020..U+007E and the euro sign
  EXPECT_FALSE(font.Contains(U'\u4E00'));
  // The missing character is told, not drawn.
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("U+4E00")))
      << dialogs.messages[0].toStdString();
  EXPECT_EQ(window->unicodeMap->Rows().Count(), 7u);
  EXPECT_FALSE(window->unicodeMap->isHidden());
  EXPECT_EQ(window->lCharName->text(), QStringLiteral("U+0020 SPACE"));
  EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("_U")));

  // The next import starts from that choice; empty fields are the code page again.
  dialogs.fontAndCharactersAnswers.push_back(
      FontAndCharacters{MakeFontChoice("DejaVu Sans", 12), {}});
  dialogs.warningAnswers.push_back(WindowDialogs::Answer::No);  // the unsaved import dropped
  window->tbImportFont->click();
  ASSERT_EQ(dialogs.charactersDialogs.size(), 2u);
  EXPECT_EQ(dialogs.charactersDialogs[1].initial.Characters.List,
            QStringLiteral("Basic Latin, U+20AC, U+4E00"));
  EXPECT_FALSE(window->Session().HoldsUnicode());
  EXPECT_FALSE(window->imgABC->isHidden());
  EXPECT_TRUE(window->unicodeMap->isHidden());
}

// A face of a font file with a list: a Unicode font of the characters the face has.
TEST_F(UnicodeWindowTest, FontFileImportWithACharacterListMakesAUnicodeFont) {
  const std::string path = InstalledFontFile("DejaVu Sans", "Book");
  dialogs.openAnswers.push_back(QString::fromStdString(path));
  dialogs.faceAndCharactersAnswers.push_back(
      FontFileAndCharacters{FontFileChoice{path, 0, MakeFontChoice("DejaVu Sans", 12)},
                            CharacterChoice{QStringLiteral("Greek and Coptic"), {}, false}});
  window->ImportFontFile1->trigger();
  ASSERT_EQ(dialogs.faceDialogs.size(), 1u);
  ASSERT_TRUE(window->Session().HoldsUnicode());
  const UnicodeFont& font = window->Session().Unicode();
  EXPECT_GT(font.Size(), 100u);
  for (const UnicodeChar& each : font.Chars()) {
    EXPECT_TRUE(each.Code >= 0x370 && each.Code <= 0x3FF) << std::hex << unsigned{each.Code};
  }
  EXPECT_TRUE(font.Contains(U'\u03A9'));
  EXPECT_FALSE(window->unicodeMap->isHidden());
}

// The preview draws typed text with the Unicode font's glyphs, character by character, and a
// character the font lacks as a box it lists.
TEST_F(UnicodeWindowTest, PreviewDrawsTheTextWithTheUnicodeGlyphs) {
  OpenUnicode(FontOf({U'A', U'B', U'\u0416'}, 8, 12));
  window->PreviewAndSpacing1Click();
  PreviewWindow* preview = window->Preview();
  ASSERT_NE(preview, nullptr);
  preview->edtText->setText(QString::fromUtf8("A\xD0\x96?"));
  preview->Refresh();
  const draw::TextLayout& layout = preview->LastPreview().Layout;
  ASSERT_EQ(layout.Glyphs.size(), 3u);
  EXPECT_EQ(preview->lMissing->text(), QStringLiteral("Not in the font, drawn as boxes: ?"));
  EXPECT_TRUE(preview->lRomCost->isHidden()) << "the code-page table's figure";

  // Editing Ж in the window shows in the preview: the pixel under its ink changes.
  const draw::PlacedGlyph zhe = layout.Glyphs[1];
  const QPoint ink = InkOf(U'\u0416');
  const int zoom = preview->cbZoom->currentData().toInt();
  auto shown = [&] {
    preview->Refresh();
    const draw::PreviewOptions options{128, 64, zoom, false, false};
    return preview->pbPreview->ShownPixel(draw::ScreenOf(zhe.X + ink.x(), options),
                                          draw::ScreenOf(zhe.Y + ink.y(), options));
  };
  EXPECT_EQ(shown(), kInk);
  window->Session().SelectChar(U'\u0416');
  window->sbInvertChar->click();
  EXPECT_EQ(shown(), kPaper);
}

// The preview shows a Unicode font's cost of every format, as tobrin-cli info --rom prints it,
// and follows an edit of a character once the edits pause.
TEST_F(UnicodeWindowTest, PreviewShowsTheUnicodeFontsCostOfEveryFormat) {
  OpenUnicode(FontOf({U'A', U'B', U'\u0416'}, 8, 12));
  window->PreviewAndSpacing1Click();
  PreviewWindow* preview = window->Preview();
  ASSERT_NE(preview, nullptr);
  const auto expected = [&] {
    QString table = QStringLiteral("ROM of each export format:\n") +
                    QString::fromStdString(RomTableText(FormatCosts(
                        window->Session().Document(), {}, &window->Session().Unicode())));
    table.chop(1);  // the last line's end
    return table;
  };
  EXPECT_FALSE(preview->lFormatCosts->isHidden());
  const QString before = preview->lFormatCosts->text();
  EXPECT_EQ(before, expected());
  EXPECT_NE(before, QStringLiteral("ROM of each export format:\n") +
                        QString::fromStdString(RomTableText(FormatCosts(*doc))).chopped(1))
      << "the Unicode font's three characters, not the code-page table";

  window->Session().SelectChar(U'\u0416');
  window->sbClear->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return preview->lFormatCosts->text() != before; }, 10000));
  EXPECT_EQ(preview->lFormatCosts->text(), expected());
}

// Invert all counts the glyphs it inverted: a Unicode font's characters, not the 256 of a
// code page.
TEST_F(UnicodeWindowTest, InvertAllSaysHowManyCharactersItInverted) {
  OpenUnicode(FontOf({U'A', U'B', U'\u0416'}, 8, 12));
  window->InvertAll1->trigger();
  EXPECT_EQ(Status(*window), QStringLiteral("Inverted all 3 glyphs"));
  const QPoint ink = InkOf(U'B');
  EXPECT_FALSE(window->Session().Unicode().Find(U'B')->IsInk(ink.x(), ink.y()));
}

struct ImportStatusCase {
  const char* Name;
  const char* Characters;  // empty: the code page
  const char* Said;        // the status line before the cell's figures
  std::size_t Glyphs;
};
void PrintTo(const ImportStatusCase& c, std::ostream* os) { *os << c.Name; }

class ImportStatusTest : public UnicodeWindowTest,
                         public ::testing::WithParamInterface<ImportStatusCase> {};

// After an import the status line speaks of the imported font, not of the file opened before.
TEST_P(ImportStatusTest, SaysWhatWasImportedInPlaceOfTheOpenedFile) {
  const ImportStatusCase& c = GetParam();
  OpenUnicode(FontOf({U'A'}, 8, 12));
  ASSERT_EQ(Status(*window), QStringLiteral("Opened unicode.tbrn"));
  dialogs.fontAndCharactersAnswers.push_back(DejaVu(c.Characters));
  window->tbImportFont->click();
  ASSERT_TRUE(window->Session().FontLoaded());
  EXPECT_EQ(window->Session().HoldsUnicode(), *c.Characters != '\0');
  EXPECT_EQ(Status(*window), QStringLiteral("%1: %2 glyphs, W %3, H %4")
                                 .arg(QString::fromUtf8(c.Said))
                                 .arg(c.Glyphs)
                                 .arg(doc->Params.CellWidth)
                                 .arg(doc->Params.CellHeight));
}

INSTANTIATE_TEST_SUITE_P(Imports, ImportStatusTest,
                         ::testing::Values(ImportStatusCase{"CodePage", "",
                                                            "Imported DejaVu Sans 12 pt", 256},
                                           ImportStatusCase{"Unicode", "U+0041-U+0043",
                                                            "Imported DejaVu Sans 12 pt", 3}),
                         [](const auto& test) { return std::string(test.param.Name); });

// A smaller W counts the Unicode font's glyphs that would lose ink, not the code-page table's.
TEST_F(UnicodeWindowTest, ASmallerCellAsksAboutTheUnicodeGlyphsThatLoseInk) {
  // A has ink in column 1, U+0416 in column 6.
  OpenUnicode(FontOf({U'A', U'\u0416'}, 8, 12));
  dialogs.warningAnswers = {WindowDialogs::Answer::No};
  window->seW->SetValue(5);
  ASSERT_EQ(dialogs.questions.size(), 1u);
  EXPECT_TRUE(dialogs.questions[0].text.startsWith(QStringLiteral("1 glyph would lose ink")))
      << dialogs.questions[0].text.toStdString();
  EXPECT_EQ(window->Session().Unicode().Params.CellWidth, 8);
  EXPECT_EQ(window->seW->text(), QStringLiteral("8"));
}

}  // namespace
}  // namespace tobrin::testing
