// A Unicode font in the session: opened and saved in its own layout, every glyph and font-wide
// command one step that Undo and Redo take back and bring again, the selected character, the
// import of chosen characters, Add characters, Convert to Unicode font, the exports and the
// rules of the commands that only a Unicode font (or only a code-page font) offers.
#include "session/unicode_commands.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "export/file_formats.h"
#include "import/font_import.h"
#include "session/command_rules.h"
#include "session/font_commands.h"
#include "session/glyph_commands.h"
#include "session/history_commands.h"
#include "session/import_commands.h"
#include "tests/session/unicode_session_fixture.h"
#include "tests/support/render_test_support.h"

namespace tobrin {
namespace {

using testing::MakeFontChoice;
using testing::PatternUnicodeFont;
using testing::SessionTest;
using testing::UnicodeSessionTest;

// Reads the raw bytes in binary mode, so no newline translation can hide or invent a difference. A
// file that cannot be opened gives an empty vector rather than a failure, so the result of the
// write needs its own check.
std::vector<std::byte> FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::byte> bytes;
  for (std::istreambuf_iterator<char> it(in), end; it != end; ++it)
    bytes.push_back(static_cast<std::byte>(*it));
  return bytes;
}

// The fixture has already opened unicode.tbrn, so the first block describes the state straight
// after an open: nothing to undo, nothing modified, and U+0041, the first of the pattern's
// characters, selected.
TEST_F(UnicodeSessionTest, OpenHoldsTheUnicodeFontAndSaveWritesItBackByteForByte) {
  EXPECT_TRUE(session.HoldsUnicode());
  EXPECT_TRUE(session.FontLoaded());
  EXPECT_FALSE(session.Modified());
  EXPECT_FALSE(session.CanUndo());
  EXPECT_EQ(session.SelectedChar(), U'A');
  EXPECT_EQ(session.SelectedCode(), 0x41);
  EXPECT_TRUE(SelectedGlyphIsTheFonts());
  // The same name that SetUp handed to WriteUnicodeFontFile.
  EXPECT_EQ(session.OutputName(), "GUI_FontPattern_U.c");
  EXPECT_EQ(session.Cell(), CellSize::Of(kWidth, kHeight));
  // Serializing the font in memory gives the file it was read from, so reading drops nothing that
  // writing would need.
  EXPECT_EQ(UnicodeBytes(), FileBytes(UnicodeFile()));

  // Saving under a new name also moves the session to that file. The SaveDocument further down
  // therefore writes copy.tbrn and leaves unicode.tbrn as the fixture made it.
  ASSERT_EQ(SaveDocumentAs(session, dir / "copy.tbrn"), WriteResult::Written);
  EXPECT_EQ(FileBytes(dir / "copy.tbrn"), FileBytes(UnicodeFile()));
  EXPECT_EQ(session.CurrentFile(), dir / "copy.tbrn");

  // An edit saved in place and opened again is what the session held.
  InvertGlyph(session);
  // Taken before the save, so the font read back is compared with what was in memory and not with
  // another reading of the file.
  const std::vector<std::byte> edited = UnicodeBytes();
  ASSERT_EQ(SaveDocument(session), WriteResult::Written);
  EXPECT_FALSE(session.Modified());
  ASSERT_EQ(OpenDocument(session, dir / "copy.tbrn"), ReadResult::Read);
  EXPECT_EQ(UnicodeBytes(), edited);

  // The code-page file opens as a code-page document again and says the kind changed.
  changes.clear();
  ASSERT_EQ(OpenDocument(session, dir / "pattern.tbrn"), ReadResult::Read);
  EXPECT_FALSE(session.HoldsUnicode());
  // Opening a code-page font empties the Unicode one; the session does not keep the old font
  // beside the new.
  EXPECT_EQ(session.Unicode().Size(), 0u);
  EXPECT_TRUE(OnlyChange().Has(Changed::FontKind));
}

TEST_F(UnicodeSessionTest, AMalformedUnicodeFileChangesNothingAndSaysWhy) {
  std::vector<std::byte> bytes = FileBytes(UnicodeFile());
  // Only the last three bytes go. The file still starts like a Unicode font file, so the reader
  // has to notice that its end is missing.
  bytes.resize(bytes.size() - 3);
  {
    // The inner block closes the stream, which flushes the bytes to disk before OpenDocument reads
    // the file.
    std::ofstream out(dir / "cut.tbrn", std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  // Gives the session an unsaved edit and an undo step. A failed open must keep both, and on an
  // untouched font the checks below could not tell a kept state from a reloaded one.
  InvertGlyph(session);
  const std::vector<std::byte> before = UnicodeBytes();
  std::string reason;
  EXPECT_EQ(OpenDocument(session, dir / "cut.tbrn", &reason), ReadResult::NotFontFile);
  EXPECT_FALSE(reason.empty());
  EXPECT_EQ(UnicodeBytes(), before);
  EXPECT_TRUE(session.CanUndo());
  EXPECT_EQ(session.CurrentFile(), UnicodeFile());
}

// One row of the table below. The run function has to leave exactly one more step in the history
// and a font whose bytes differ; selecting or copying on the way may not add a step.
struct UnicodeCommandCase {
  const char* name;
  std::function<void(EditSession&)> run;
  bool glyphOnly;  // changes the selected glyph alone
};

// Each case opens the file afresh and starts at U+03A9, so no case depends on what an earlier one
// left behind. The loop takes the bytes before and after the command, then expects Undo to give
// the first and Redo the second.
TEST_F(UnicodeSessionTest, EachCommandIsOneStepThatUndoAndRedoTakeBackAndBringAgain) {
  const std::vector<UnicodeCommandCase> cases{
      {"toggle",
       [](EditSession& s) {
         // A stroke that ends where it began is a single click. The pattern's ink starts at row 2,
         // so the pixel under this click is blank beforehand.
         BeginStroke(s, {1, 1});
         EndStroke(s);
       },
       true},
      {"stroke",
       [](EditSession& s) {
         BeginStroke(s, {0, 0});
         // The drag crosses several pixels but must still be one step, closed by EndStroke.
         StrokeTo(s, {9, 11});
         EndStroke(s);
       },
       true},
      {"cut", CutGlyph, true},
      {"paste",
       [](EditSession& s) {
         // Copies the euro sign onto another character, so the paste really changes the font. The
         // selection ends at U+0416 instead of U+03A9, which is why the loop compares with the
         // current selection and not with a fixed code.
         s.SelectChar(0x20AC);
         CopyGlyph(s);
         s.SelectChar(0x0416);
         PasteGlyph(s);
       },
       true},
      {"clear", ClearGlyph, true},
      {"invert", InvertGlyph, true},
      {"shift glyph up", [](EditSession& s) { ShiftGlyph(s, ShiftDirection::Up); }, true},
      {"shift glyph right", [](EditSession& s) { ShiftGlyph(s, ShiftDirection::Right); }, true},
      {"width", [](EditSession& s) { SetCellWidth(s, 7); }, false},
      {"height", [](EditSession& s) { SetCellHeight(s, 20); }, false},
      {"shift font up", [](EditSession& s) { ShiftFont(s, ShiftDirection::Up); }, false},
      {"shift font down", [](EditSession& s) { ShiftFont(s, ShiftDirection::Down); }, false},
      {"shift font left", [](EditSession& s) { ShiftFont(s, ShiftDirection::Left); }, false},
      {"shift font right", [](EditSession& s) { ShiftFont(s, ShiftDirection::Right); }, false},
      {"trim", [](EditSession& s) { EXPECT_TRUE(TrimEmptyRows(s)); }, false},
      {"invert all", InvertAll, false},
      {"spacing",
       [](EditSession& s) {
         // SetSettings takes the whole record, so the case changes one field of a copy and leaves
         // the other settings as they were.
         FontSettings settings = s.Settings();
         settings.BaselineRow = 9;
         SetSettings(s, settings);
       },
       false},
  };
  for (const UnicodeCommandCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(OpenDocument(session, UnicodeFile()), ReadResult::Read);
    session.SelectChar(0x03A9);
    const std::vector<std::byte> before = UnicodeBytes();
    const std::vector<std::byte> codePage = Bytes();
    // Compared as a difference after the command, so the count that the open leaves behind does
    // not matter.
    const std::size_t pushed = session.History().Pushed();
    // Drops the notifications of the open and the selection above, leaving those of the command.
    changes.clear();

    c.run(session);
    EXPECT_EQ(session.History().Pushed(), pushed + 1) << "one step";
    ASSERT_FALSE(changes.empty());
    // The last change is the one to look at, because the paste case also moves the selection
    // before it edits.
    const SessionChange& change = changes.back();
    if (c.glyphOnly) {
      EXPECT_TRUE(change.Has(Changed::Glyph));
      // The notification carries the full code point, for example 0x03A9 (937), which would not
      // fit the 0 to 255 range of a code page.
      EXPECT_EQ(change.glyph, session.SelectedCode()) << "the code point";
    }
    const std::vector<std::byte> after = UnicodeBytes();
    // Without this a command that did nothing would pass the Undo and Redo comparisons below.
    EXPECT_NE(after, before);
    EXPECT_TRUE(session.Modified());
    EXPECT_TRUE(SelectedGlyphIsTheFonts());
    // Cell size and settings can be read from the Unicode font and from the session's document.
    // Commands must keep the two in agreement: a width set to 7 has to show in both.
    EXPECT_EQ(session.Unicode().Params.CellWidth, session.Document().Params.CellWidth);
    EXPECT_EQ(session.Unicode().Params.CellHeight, session.Document().Params.CellHeight);
    EXPECT_EQ(session.Unicode().Settings, session.Settings());

    Undo(session);
    EXPECT_EQ(UnicodeBytes(), before);
    EXPECT_TRUE(SelectedGlyphIsTheFonts());
    Redo(session);
    EXPECT_EQ(UnicodeBytes(), after);
    // Only the length is compared, since the document shares the cell size with the Unicode font
    // and so changes with some of these commands.
    EXPECT_TRUE(SelectedGlyphIsTheFonts());
    // The code-page glyph table underneath is no part of a Unicode font's edits.
    EXPECT_EQ(Bytes().size(), codePage.size());
  }
}

TEST_F(UnicodeSessionTest, SelectCharTakesOnlyCharactersTheFontHoldsAndUndoShowsTheEditedOne) {
  // The pattern has no B, so the call is ignored: the selection stays and no notification goes
  // out.
  session.SelectChar(U'B');
  EXPECT_EQ(session.SelectedChar(), U'A');
  EXPECT_TRUE(changes.empty());

  session.SelectChar(0x0416);
  EXPECT_EQ(session.SelectedChar(), 0x0416u);
  EXPECT_TRUE(SelectedGlyphIsTheFonts());
  EXPECT_TRUE(OnlyChange().Has(Changed::Selection));

  ClearGlyph(session);
  // Clearing takes the ink and brings the width to 0, but the character stays in the font, so Find
  // still returns it.
  EXPECT_EQ(session.Unicode().Find(0x0416)->Width, 0);
  // Moves away from the edited character, so that the Undo below has to bring the selection back
  // to U+0416 by itself.
  session.Select(0x20AC);  // the code-page call selects by code point too
  EXPECT_EQ(session.SelectedChar(), 0x20ACu);
  Undo(session);
  EXPECT_EQ(session.SelectedChar(), 0x0416u);
  EXPECT_TRUE(SelectedGlyphIsTheFonts());
  EXPECT_NE(session.Unicode().Find(0x0416)->Width, 0);
}

TEST_F(UnicodeSessionTest, ImportDrawsTheChosenCharactersAsANewHistoryAndListsTheMissingOnes) {
  // Leaves a step in the history; CanUndo being false after the import then shows that the import
  // started a new one.
  InvertGlyph(session);
  const auto renderer = testing::OpenOrFail(MakeFontChoice("DejaVu Sans", 10));
  ASSERT_NE(renderer, nullptr);
  // DejaVu Sans has no Thai.
  const std::vector<char32_t> codes{U'A', U'B', 0x0E01, 0x03A9};
  changes.clear();
  const UnicodeImportOutcome outcome =
      ImportUnicodeFont(session, MakeFontChoice("DejaVu Sans", 10), *renderer, codes);
  ASSERT_TRUE(outcome.imported) << outcome.error;
  EXPECT_EQ(outcome.missing, std::vector<char32_t>{0x0E01});
  ASSERT_FALSE(outcome.notes.empty());
  // The warning about missing characters comes last in the notes, after whatever else the import
  // has to tell.
  EXPECT_EQ(outcome.notes.back(), *MissingCharactersWarning(outcome.missing));
  // Three of the four codes were drawn. The pattern's other characters are gone as well, so an
  // import replaces the font and does not merge into it.
  EXPECT_EQ(session.Unicode().Size(), 3u);
  EXPECT_FALSE(session.Unicode().Contains(0x0E01));
  EXPECT_TRUE(session.HoldsUnicode());
  EXPECT_FALSE(session.CanUndo());
  EXPECT_TRUE(session.Modified());
  // With no current file, a plain Save cannot overwrite the font that was open before the import.
  EXPECT_TRUE(session.CurrentFile().empty());
  EXPECT_EQ(session.OutputName(), ComposeUnicodeOutFileName(session.Unicode()));
  EXPECT_EQ(session.DocumentName(), ImportDocumentName(session.OutputName()));
  EXPECT_EQ(session.SelectedChar(), U'A');
  EXPECT_TRUE(SelectedGlyphIsTheFonts());
  EXPECT_GT(session.SelectedGlyph().Width, 0);
  // The whole import is announced once, although font, selection and names all change.
  EXPECT_EQ(changes.size(), 1u);
}

// The window's import with a list and its Add characters tell of ink lost at the 32 x 32
// limit as the code-page import does; nothing of it at a size that fits.
TEST_F(UnicodeSessionTest, ImportAndAddWarnOfInkLostAtTheLimit) {
  const FontChoice large = MakeFontChoice("DejaVu Sans", 36, true);
  const auto renderer = testing::OpenOrFail(large);
  ASSERT_NE(renderer, nullptr);
  // The same ten digits and the same renderer serve both the adding and the import, so the two
  // warnings must be identical word for word.
  const std::vector<char32_t> digits{U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9'};
  const std::optional<std::string> added =
      AddCharactersToFont(session, *renderer, digits, false).LimitWarning;
  ASSERT_TRUE(added);
  // rfind with position 0 can match only at the start of the text, so this tests the beginning of
  // the warning. The count is 10 because every digit from 0 to 9 loses ink.
  EXPECT_EQ(added->rfind("Warning: 10 glyphs lost ink at the 32 x 32 limit; ", 0), 0u) << *added;

  const UnicodeImportOutcome outcome = ImportUnicodeFont(session, large, *renderer, digits);
  ASSERT_TRUE(outcome.imported) << outcome.error;
  // The face has all the digits, so no note about missing characters joins the limit warning.
  ASSERT_EQ(outcome.notes.size(), 1u);
  EXPECT_EQ(outcome.notes.front(), *added);

  const auto fitting = testing::OpenOrFail(MakeFontChoice("DejaVu Sans", 12, true));
  ASSERT_NE(fitting, nullptr);
  // The font now holds just the imported digits, so both arrows are new and really get drawn.
  // Characters already held would be kept undrawn and could not test the limit.
  const std::vector<char32_t> more{0x2190, 0x2191};
  EXPECT_FALSE(AddCharactersToFont(session, *fitting, more, false).LimitWarning);
}

TEST_F(UnicodeSessionTest, AnImportOfNoCharacterTheFaceHasKeepsTheFont) {
  const auto renderer = testing::OpenOrFail(MakeFontChoice("DejaVu Sans", 10));
  ASSERT_NE(renderer, nullptr);
  const std::vector<std::byte> before = UnicodeBytes();
  const std::vector<char32_t> thai{0x0E01, 0x0E02};
  changes.clear();
  const UnicodeImportOutcome outcome =
      ImportUnicodeFont(session, MakeFontChoice("DejaVu Sans", 10), *renderer, thai);
  EXPECT_FALSE(outcome.imported);
  EXPECT_FALSE(outcome.error.empty());
  // The refused import still lists what was missing, in the order asked for, while the font stays
  // and no change is announced.
  EXPECT_EQ(outcome.missing, thai);
  EXPECT_EQ(UnicodeBytes(), before);
  EXPECT_TRUE(changes.empty());
}

TEST_F(UnicodeSessionTest, AddedCharactersAreOneStepThatUndoTakesAway) {
  const auto renderer = testing::OpenOrFail(MakeFontChoice("DejaVu Sans", 10));
  ASSERT_NE(renderer, nullptr);
  const std::vector<std::byte> before = UnicodeBytes();
  // One code for each outcome: two arrows are new, A is already in the font, and the Thai letter
  // is not in the face. The counts and lists below follow from that.
  const std::vector<char32_t> codes{0x2190, 0x2191, U'A', 0x0E01};

  const AddedCharacters added = AddCharactersToFont(session, *renderer, codes, false);
  EXPECT_EQ(added.Added, 2);
  EXPECT_EQ(added.Kept, std::vector<char32_t>{U'A'});
  EXPECT_EQ(added.Missing, std::vector<char32_t>{0x0E01});
  // Six pattern characters and the two arrows make eight.
  EXPECT_EQ(session.Unicode().Size(), testing::kPatternChars.size() + 2);
  EXPECT_EQ(session.History().UndoCount(), 1u);
  EXPECT_TRUE(OnlyChange().Has(Changed::Glyphs));
  const std::vector<std::byte> after = UnicodeBytes();

  // Undo takes away the selected character: the selection goes to one the font still holds.
  session.SelectChar(0x2191);
  Undo(session);
  EXPECT_EQ(UnicodeBytes(), before);
  EXPECT_FALSE(session.Unicode().Contains(0x2191));
  // This also proves that the selection moved: on U+2191, which the font no longer holds, Find
  // would return null and the check would fail.
  EXPECT_TRUE(SelectedGlyphIsTheFonts());
  Redo(session);
  EXPECT_EQ(UnicodeBytes(), after);
  EXPECT_TRUE(SelectedGlyphIsTheFonts());

  // Characters the font has are drawn again only when asked; nothing drawn is no step.
  EXPECT_EQ(AddCharactersToFont(session, *renderer, std::vector<char32_t>{U'A'}, false).Added, 0);
  EXPECT_EQ(session.History().UndoCount(), 1u);
  // The last argument decides what happens to characters the font already has: false keeps them,
  // true draws them again. Such a redraw counts as Replaced, not as Added, and is a step of its
  // own.
  EXPECT_EQ(AddCharactersToFont(session, *renderer, std::vector<char32_t>{U'A'}, true).Replaced, 1);
  EXPECT_EQ(session.History().UndoCount(), 2u);
}

// Runs on the plain session fixture because the conversion needs a code-page font to start from.
TEST_F(SessionTest, ConvertToUnicodeIsOneStepThatUndoTurnsBack) {
  session.Select(0x41);
  changes.clear();
  const std::vector<std::byte> before = Bytes();
  // Both glyphs are copied before the conversion, which empties the code-page table they come
  // from.
  const GlyphBits euro = BitsOf(Doc().Glyph(0x80));
  const GlyphBits a = BitsOf(Doc().Glyph(0x41));
  ASSERT_TRUE(CanConvertToUnicode(session));
  ASSERT_TRUE(ConvertToUnicode(session));
  EXPECT_TRUE(OnlyChange().Has(Changed::FontKind));
  EXPECT_TRUE(session.HoldsUnicode());
  EXPECT_FALSE(CanConvertToUnicode(session));
  EXPECT_TRUE(CanAddCharacters(session));
  EXPECT_TRUE(session.Modified());
  EXPECT_TRUE(session.CurrentFile().empty()) << "Save must not overwrite the code-page file";
  // Windows-1252 (the fixture's character set 0) puts 0x80 at the euro sign.
  ASSERT_NE(session.Unicode().Find(0x20AC), nullptr);
  EXPECT_EQ(*session.Unicode().Find(0x20AC), euro);
  EXPECT_EQ(*session.Unicode().Find(U'A'), a);
  // The session holds one font: the code-page glyphs are in the undo step, not beside it.
  EXPECT_EQ(BitsOf(Doc().Glyph(0x41)), GlyphBits{});
  EXPECT_EQ(session.Unicode().Params.CellHeight, kHeight);
  const std::vector<std::byte> converted = SerializeUnicodeFontFile(session.Unicode());

  changes.clear();
  Undo(session);
  EXPECT_TRUE(OnlyChange().Has(Changed::FontKind));
  EXPECT_FALSE(session.HoldsUnicode());
  EXPECT_EQ(Bytes(), before);
  // Undo brings back the file name too, so a Save after it goes to the code-page file again; Redo
  // below clears the name once more.
  EXPECT_EQ(session.CurrentFile(), dir / "pattern.tbrn");
  EXPECT_EQ(session.SelectedCode(), 0x41);
  EXPECT_TRUE(CanConvertToUnicode(session));

  Redo(session);
  EXPECT_TRUE(session.HoldsUnicode());
  EXPECT_EQ(SerializeUnicodeFontFile(session.Unicode()), converted);
  EXPECT_TRUE(session.CurrentFile().empty());
  // The converted font must also survive its own file layout: saved, opened again and serialized,
  // it gives the same bytes.
  ASSERT_EQ(SaveDocumentAs(session, dir / "converted.tbrn"), WriteResult::Written);
  ASSERT_EQ(OpenDocument(session, dir / "converted.tbrn"), ReadResult::Read);
  EXPECT_TRUE(session.HoldsUnicode());
  EXPECT_EQ(SerializeUnicodeFontFile(session.Unicode()), converted);
}

TEST_F(UnicodeSessionTest, ExportsWriteTheUnicodeFontOrRefuseIt) {
  const FileFormat* c = FindFileFormat("c");
  const FileFormat* bmp = FindFileFormat("bmp");
  ASSERT_NE(c, nullptr);
  ASSERT_NE(bmp, nullptr);
  const std::optional<FormatExportOutcome> written =
      ExportDocumentAs(session, *c, dir / "font_u.c", {}, "");
  ASSERT_TRUE(written);
  EXPECT_TRUE(written->Result.Ok());
  EXPECT_EQ(written->Write, WriteResult::Written);

  // Calls the format's writer directly to get the expected text. The job only points at the
  // session's document and font, and its output name is the file name of the path exported above,
  // so both texts should agree in full.
  ExportJob job;
  job.Doc = &session.Document();
  job.Unicode = &session.Unicode();
  job.OutputName = "font_u.c";
  const std::string expected = c->Write(job).Bytes;
  const std::vector<std::byte> file = FileBytes(dir / "font_u.c");
  // Built from pointer and length, so the comparison covers the whole file and would not stop at a
  // zero byte.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(file.data()), file.size()), expected);
  // The euro sign's table: the font went out by code point.
  EXPECT_NE(expected.find("0x20AC, /* first character */"), std::string::npos);

  const std::optional<FormatExportOutcome> refused =
      ExportDocumentAs(session, *bmp, dir / "font_u.bmp", {}, "");
  // A refusal comes back as an outcome whose result is not Ok, not as an empty optional, and it
  // must leave no file behind.
  ASSERT_TRUE(refused);
  EXPECT_FALSE(refused->Result.Ok());
  EXPECT_FALSE(std::filesystem::exists(dir / "font_u.bmp"));
}

TEST_F(UnicodeSessionTest, NewGoesBackToAnEmptyCodePageDocument) {
  NewDocument(session);
  EXPECT_TRUE(OnlyChange().Has(Changed::FontKind));
  EXPECT_FALSE(session.HoldsUnicode());
  EXPECT_FALSE(session.FontLoaded());
  EXPECT_EQ(session.Unicode().Size(), 0u);
}

// A sheet holds 256 glyphs: it makes a code-page font of a Unicode one, not to be saved over
// the Unicode font's file.
TEST_F(UnicodeSessionTest, ASheetMakesACodePageFontWithoutTheUnicodeFile) {
  // A sheet is 16 by 16 cells with a one-pixel line before each cell and one after the last. For
  // cells of 6 x 8 that makes 16 * 7 + 1 = 113 by 16 * 9 + 1 = 145 pixels.
  InkPicture picture(16 * (6 + 1) + 1, 16 * (8 + 1) + 1);
  // Code 0x41 is 4 * 16 + 1, so it sits in column 1 of row 4. Its pixel (2, 3) lands at x = 7 + 1
  // + 2 = 10 and y = 36 + 1 + 3 = 40.
  picture.SetInk(1 * (6 + 1) + 1 + 2, 4 * (8 + 1) + 1 + 3, true);  // glyph 0x41, pixel (2, 3)
  ASSERT_EQ(ImportSheet(session, picture, "sheet.bmp"), std::nullopt);
  EXPECT_TRUE(OnlyChange().Has(Changed::FontKind));
  EXPECT_FALSE(session.HoldsUnicode());
  EXPECT_TRUE(session.FontLoaded());
  EXPECT_TRUE(session.CurrentFile().empty());
  EXPECT_TRUE(Doc().Glyph(0x41).IsInk(2, 3));
  // The selection starts over at code 0 and does not stay at the 0x41 that was selected in the
  // Unicode font.
  EXPECT_EQ(session.SelectedCode(), 0);
}

// The rules of the three commands in each state: none loaded, a code-page font, a Unicode one.
TEST_F(UnicodeSessionTest, OnlyAUnicodeFontOffersAddAndGoToAndOnlyACodePageFontConvert) {
  struct State {
    const char* name;
    std::function<void()> enter;
    bool add, convert, goTo;
  };
  // The states run in this order on one session. The Unicode entry does nothing because the
  // fixture has already opened that font, so it has to come first.
  const std::vector<State> states{
      {"unicode", [] {}, true, false, true},
      {"code page", [&] { OpenDocument(session, dir / "pattern.tbrn"); }, false, true, false},
      {"none", [&] { NewDocument(session); }, false, false, false},
  };
  for (const State& state : states) {
    SCOPED_TRACE(state.name);
    state.enter();
    EXPECT_EQ(IsEnabled(session, CommandId::AddCharacters), state.add);
    EXPECT_EQ(IsEnabled(session, CommandId::ConvertToUnicode), state.convert);
    EXPECT_EQ(IsEnabled(session, CommandId::GoToCharacter), state.goTo);
  }
}

TEST(TypedCharacter, TakesOneCharacterOrItsCodePoint) {
  struct Case {
    const char* typed;
    std::optional<char32_t> code;
  };
  // A code point needs U+ in either case and hexadecimal digits; blanks around it are ignored.
  // Otherwise the text must be exactly one UTF-8 character: the bytes D0 96 give 0x10 * 64 + 0x16
  // = 0x0416. A lone U is the letter itself, while U+ without digits, seven digits, two letters or
  // a lead byte without its continuation give nothing.
  const Case cases[] = {
      {"U+0416", 0x0416},
      {"u+20ac", 0x20AC},
      {" U+41 ", 0x41},
      {"\xD0\x96", 0x0416},
      {"\xE2\x82\xAC", 0x20AC},
      {"A", 0x41},
      {"U", 0x55},
      {"U+", std::nullopt},
      {"U+12G4", std::nullopt},
      {"U+1234567", std::nullopt},
      {"AB", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"\xD0", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(TypedCharacter(c.typed), c.code) << c.typed;
}

TEST_F(UnicodeSessionTest, GoToCharacterSelectsOnlyACharacterTheFontHolds) {
  EXPECT_TRUE(GoToCharacter(session, "\xE2\x82\xAC"));
  EXPECT_EQ(session.SelectedChar(), 0x20ACu);
  // Lower case and fewer than four digits are accepted in typed code points.
  EXPECT_TRUE(GoToCharacter(session, "u+3a9"));
  EXPECT_EQ(session.SelectedChar(), 0x03A9u);
  // U+0042 is well formed but not in the font, and the next text names no character at all. Both
  // return false and leave the selection on U+03A9.
  EXPECT_FALSE(GoToCharacter(session, "U+0042"));
  EXPECT_FALSE(GoToCharacter(session, "nonsense"));
  EXPECT_EQ(session.SelectedChar(), 0x03A9u);
}

// A Unicode font of no character at all (every character missing) has no glyph to edit.
TEST_F(UnicodeSessionTest, AFontWithoutCharactersHasNoGlyphToEdit) {
  UnicodeFont empty = PatternUnicodeFont(3, kWidth, kHeight);
  // Removes all the characters but keeps the cell size and the name, so the file is a valid font
  // that happens to be empty.
  for (const char32_t code : testing::kPatternChars) empty.Remove(code);
  ASSERT_EQ(WriteUnicodeFontFile(empty, dir / "empty.tbrn", "e.c"), WriteResult::Written);
  ASSERT_EQ(OpenDocument(session, dir / "empty.tbrn"), ReadResult::Read);
  EXPECT_TRUE(session.HoldsUnicode());
  EXPECT_FALSE(IsEnabled(session, CommandId::EditPixels));
  // Called directly, past the disabled command, to show that the edits themselves do nothing
  // without a selected glyph: no step is pushed and no character appears.
  InvertGlyph(session);
  BeginStroke(session, {1, 1});
  EXPECT_FALSE(session.CanUndo());
  EXPECT_EQ(session.Unicode().Size(), 0u);
}

}  // namespace
}  // namespace tobrin
