// New, Open, Save, Save as, the output name and Export on the session: what each does to the
// current file, the names, the modified flag and the history; Undo after a save marks the
// document modified again; a failed open or write changes nothing.
#include "session/file_commands.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "session/command_rules.h"
#include "session/glyph_commands.h"
#include "session/history_commands.h"
#include "session/import_commands.h"
#include "tests/session/session_fixture.h"

namespace tobrin {
namespace {

using testing::SessionTest;

// Runs the file commands on a real session and looks at what they leave behind: the bytes, the
// names, the modified flag, the history and the changes told. The fixture supplies the session
// with pattern.tbrn already open, a folder for files and the list of changes; gtest builds it anew
// for each test, so nothing carries over. Many tests edit a glyph first, because a command that
// wipes or keeps the history needs one to act on.
TEST_F(SessionTest, OpenLoadsTheFileWithAFreshHistory) {
  ClearGlyph(session);
  ASSERT_TRUE(session.CanUndo());
  // Drops the change that ClearGlyph reported, so that OnlyChange below sees the one from the
  // open.
  changes.clear();
  ASSERT_EQ(OpenDocument(session, dir / "pattern.tbrn"), ReadResult::Read);
  EXPECT_TRUE(session.FontLoaded());
  EXPECT_FALSE(session.CanUndo());
  EXPECT_FALSE(session.Modified());
  EXPECT_EQ(session.CurrentFile(), dir / "pattern.tbrn");
  EXPECT_EQ(session.DocumentName(), "pattern.tbrn");
  EXPECT_EQ(session.OutputName(), "GUI_FontPattern.c");
  EXPECT_EQ(session.SelectedCode(), 0);
  EXPECT_TRUE(OnlyChange().Has(Changed::Glyphs));
}

TEST_F(SessionTest, AFailedOpenChangesNothing) {
  ClearGlyph(session);
  const std::vector<std::byte> before = Bytes();
  { std::ofstream(dir / "short.tbrn") << "not a font"; }
  EXPECT_EQ(OpenDocument(session, dir / "short.tbrn"), ReadResult::NotFontFile);
  EXPECT_EQ(OpenDocument(session, dir / "missing.tbrn"), ReadResult::CannotOpen);
  EXPECT_EQ(Bytes(), before);
  EXPECT_TRUE(session.CanUndo());
  EXPECT_TRUE(session.Modified());
  EXPECT_EQ(session.CurrentFile(), dir / "pattern.tbrn");
}

TEST_F(SessionTest, SaveWritesTheOutputNameAndUndoAfterSaveMarksModifiedAgain) {
  InvertGlyph(session);
  SetOutputName(session, "My Font.c");
  EXPECT_EQ(session.OutputName(), "My_Font.c");
  // SaveDocument is given no path, so the session must first say that it can save to its current
  // file.
  ASSERT_TRUE(SavesInPlace(session));
  ASSERT_EQ(SaveDocument(session), WriteResult::Written);
  EXPECT_FALSE(session.Modified());

  auto reread = std::make_unique<FontDocument>();
  ASSERT_EQ(ReadFontFile(*reread, dir / "pattern.tbrn"), ReadResult::Read);
  EXPECT_EQ(TextOf(reread->OutFileName), "My_Font.c");
  EXPECT_EQ(SerializeFontFile(*reread), Bytes());

  Undo(session);
  EXPECT_TRUE(session.Modified());
  Redo(session);
  EXPECT_TRUE(session.Modified()) << "the file on disk is the state Redo gave back, but the "
                                     "session does not compare";
}

TEST_F(SessionTest, SaveAsMakesTheNewFileCurrentAndAFailedWriteKeepsTheOld) {
  ClearGlyph(session);
  ASSERT_EQ(SaveDocumentAs(session, dir / "copy.tbrn"), WriteResult::Written);
  EXPECT_EQ(session.CurrentFile(), dir / "copy.tbrn");
  EXPECT_EQ(session.DocumentName(), "copy.tbrn");
  // A second edit after the successful save sets the modified flag again; the failed write, into a
  // folder that does not exist, must then leave both the flag and the current file alone.
  ClearGlyph(session);
  EXPECT_NE(SaveDocumentAs(session, dir / "no folder" / "x.tbrn"), WriteResult::Written);
  EXPECT_EQ(session.CurrentFile(), dir / "copy.tbrn");
  EXPECT_TRUE(session.Modified());
}

TEST_F(SessionTest, NewClearsTheFontAndKeepsCellSizeSettingsAndOutputName) {
  ClearGlyph(session);
  NewDocument(session);
  EXPECT_FALSE(session.FontLoaded());
  EXPECT_FALSE(session.CanUndo());
  EXPECT_FALSE(session.Modified());
  EXPECT_TRUE(session.CurrentFile().empty());
  EXPECT_EQ(session.DocumentName(), "NONE");
  EXPECT_EQ(session.OutputName(), "GUI_FontPattern.c");
  EXPECT_EQ(Doc().Params.CellWidth, kWidth);
  for (const GlyphRecord& glyph : Doc().Glyphs)
    for (const std::uint8_t pixel : glyph.Pixels) ASSERT_EQ(pixel, kPaper);
  ASSERT_EQ(changes.size(), 2u) << "one for Clear, one for New";
  EXPECT_TRUE(changes.back().Has(Changed::FontLoaded));
}

// The C export names the output after its target; the others leave the name alone.
TEST_F(SessionTest, ExportRunsTheWriterWithTheOutputName) {
  std::string written;
  // Stands in for a real writer: it creates no file and only records the path and name it was
  // handed. It holds a reference to written, which must outlive it.
  const ExportWriter writer = [&written](const FontDocument&, const std::filesystem::path& path,
                                         const std::string& name) {
    written = path.filename().string() + " as " + name;
    return WriteResult::Written;
  };
  EXPECT_EQ(ExportDocument(session, dir / "side.bdf", writer), WriteResult::Written);
  EXPECT_EQ(written, "side.bdf as GUI_FontPattern.c");
  EXPECT_FALSE(session.Modified());

  // The name has to be taken before the export, which hands the writer whatever name the session
  // holds at that moment. Taking it marks the document modified but adds no step of Undo.
  ASSERT_TRUE(TakeOutputNameFrom(session, dir / "GUI_Other.c"));
  EXPECT_EQ(ExportDocument(session, dir / "GUI_Other.c", writer), WriteResult::Written);
  EXPECT_EQ(written, "GUI_Other.c as GUI_Other.c");
  EXPECT_TRUE(session.Modified()) << "the next save stores the new name";
  EXPECT_FALSE(session.CanUndo());

  // Joining an empty string leaves a path that ends in a separator and has no file name, so there
  // is no name to take and nothing to export to.
  EXPECT_FALSE(TakeOutputNameFrom(session, dir / ""));
  EXPECT_EQ(ExportDocument(session, dir / "", writer), std::nullopt);
  NewDocument(session);
  EXPECT_EQ(ExportDocument(session, dir / "x.c", writer), std::nullopt) << "no font to export";
}

// One command and whether it is enabled at the four stages of the test, in the order the test
// reaches them.
struct RuleCase {
  CommandId id;
  bool withoutFont, withFont, withClipboard, afterUndo;
};

class CommandRuleCases : public SessionTest, public ::testing::WithParamInterface<RuleCase> {};

// Each command's enabled-when: without a font, with one, once the clipboard holds a glyph and
// an edit was made, and after that edit was undone.
TEST_P(CommandRuleCases, FollowTheSessionsState) {
  const RuleCase& c = GetParam();
  NewDocument(session);
  EXPECT_EQ(IsEnabled(session, c.id), c.withoutFont);
  ASSERT_EQ(OpenDocument(session, dir / "pattern.tbrn"), ReadResult::Read);
  EXPECT_EQ(IsEnabled(session, c.id), c.withFont);
  // Cut fills the clipboard and adds a step of Undo in one go. The Undo below takes back only the
  // edit: Paste stays enabled because the clipboard keeps its glyph, while Undo goes off and Redo
  // comes on.
  CutGlyph(session);
  EXPECT_EQ(IsEnabled(session, c.id), c.withClipboard);
  Undo(session);
  EXPECT_EQ(IsEnabled(session, c.id), c.afterUndo);
}

INSTANTIATE_TEST_SUITE_P(Rules, CommandRuleCases,
                         ::testing::Values(RuleCase{CommandId::New, true, true, true, true},
                                           RuleCase{CommandId::ImportSheet, true, true, true, true},
                                           RuleCase{CommandId::Save, false, true, true, true},
                                           RuleCase{CommandId::Export, false, true, true, true},
                                           RuleCase{CommandId::Cut, false, true, true, true},
                                           RuleCase{CommandId::Paste, false, false, true, true},
                                           RuleCase{CommandId::Undo, false, false, true, false},
                                           RuleCase{CommandId::Redo, false, false, false, true},
                                           RuleCase{CommandId::TrimEmptyRows, false, true, true,
                                                    true},
                                           RuleCase{CommandId::CellSize, false, true, true, true}));

TEST(CommandRules, NameEveryCommandOnce) {
  std::set<std::string_view> names;
  for (const CommandRule& rule : CommandRules()) EXPECT_TRUE(names.insert(rule.name).second);
  // Counts on GoToCharacter being the last value of CommandId, numbered from 0 without gaps. A
  // command added after it needs this line changed.
  EXPECT_EQ(names.size(), static_cast<std::size_t>(CommandId::GoToCharacter) + 1);
}

// A sheet replaces the glyphs and the cell size; without a font it starts one named after the
// picture, with one the names and the file stay.
TEST_F(SessionTest, ASheetReplacesTheGlyphsAsOneNewHistory) {
  constexpr int kW = 6;
  constexpr int kH = 8;
  // A sheet is 16 x 16 cells with a one-pixel line before each cell and one at the end: 16 * 7 + 1
  // = 113 wide and 16 * 9 + 1 = 145 high. The ink below lands at x = 7 + 1 + 2 = 10 and y = 36 + 1
  // + 3 = 40.
  InkPicture picture(16 * (kW + 1) + 1, 16 * (kH + 1) + 1);
  // Glyph 0x41 (row 4, column 1): ink in its cell's pixel (2, 3).
  picture.SetInk(1 * (kW + 1) + 1 + 2, 4 * (kH + 1) + 1 + 3, true);
  ClearGlyph(session);

  ASSERT_EQ(ImportSheet(session, picture, "sheet.bmp"), std::nullopt);
  EXPECT_EQ(Doc().Params.CellWidth, kW);
  EXPECT_EQ(Doc().Params.CellHeight, kH);
  EXPECT_TRUE(Doc().Glyph(0x41).IsInk(2, 3));
  // The left neighbour must be blank at the same pixel, which would catch cells read one column
  // off.
  EXPECT_FALSE(Doc().Glyph(0x40).IsInk(2, 3));
  EXPECT_FALSE(session.CanUndo());
  EXPECT_TRUE(session.Modified());
  EXPECT_EQ(session.DocumentName(), "pattern.tbrn");
  EXPECT_EQ(session.CurrentFile(), dir / "pattern.tbrn");

  NewDocument(session);
  ASSERT_EQ(ImportSheet(session, picture, "sheet.bmp"), std::nullopt);
  EXPECT_TRUE(session.FontLoaded());
  EXPECT_EQ(session.DocumentName(), "sheet.bmp");

  const std::vector<std::byte> before = Bytes();
  // A side of 30 does not fit the grid, as 30 - 1 = 29 is not a multiple of 16. The import has to
  // return a value, its sign of refusal, and leave the font's bytes as they were.
  EXPECT_NE(ImportSheet(session, InkPicture(30, 30), "small.bmp"), std::nullopt);
  EXPECT_EQ(Bytes(), before);
}

}  // namespace
}  // namespace tobrin
