// Open, Save and Export on bytes: each gives what its file twin gives, so tobrin-cli's
// standard streams and deferred writes behave as the window's files.
#include "session/stream_commands.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "export/file_formats.h"
#include "font/unicode_font_file.h"
#include "session/glyph_commands.h"
#include "session/unicode_commands.h"
#include "tests/session/session_fixture.h"

namespace tobrin {
namespace {

using testing::SessionTest;

// Compares opening, saving and exporting on byte vectors with the same work done through files.
// The tests read files back with FileBytes and set them against what the byte functions return,
// often with a second session opened from bytes beside the fixture's own. Others check that
// rejected bytes leave the session as it was and give a reason, and that an export without a font
// gives no result. The fixture has already written and opened pattern.tbrn, which serves as the
// input throughout.
std::vector<std::byte> FileBytes(const std::filesystem::path& path) {
  // Binary mode keeps line ends as they are on disk. A file that cannot be opened gives an empty
  // vector, not an error.
  std::ifstream in(path, std::ios::binary);
  const std::vector<char> chars{std::istreambuf_iterator<char>(in), {}};
  const auto* first = reinterpret_cast<const std::byte*>(chars.data());
  return {first, first + chars.size()};
}

TEST_F(SessionTest, OpeningBytesIsOpeningTheFileWithoutACurrentFile) {
  // Makes the fixture's session differ from the file, so that opening the file again has to
  // replace the edited glyph before the two sessions can match.
  InvertGlyph(session);
  auto other = std::make_unique<FontDocument>();
  EditSession byBytes(*other);
  ASSERT_EQ(OpenDocumentBytes(byBytes, FileBytes(dir / "pattern.tbrn"), "standard input"),
            ReadResult::Read);
  ASSERT_EQ(OpenDocument(session, dir / "pattern.tbrn"), ReadResult::Read);

  EXPECT_EQ(SerializeFontFile(byBytes.Document()), Bytes());
  EXPECT_EQ(byBytes.OutputName(), session.OutputName());
  EXPECT_TRUE(byBytes.FontLoaded());
  EXPECT_FALSE(byBytes.Modified());
  EXPECT_FALSE(byBytes.CanUndo());
  EXPECT_EQ(byBytes.SelectedCode(), 0);
  EXPECT_TRUE(byBytes.CurrentFile().empty());
  // With no path to take a name from, the document goes by the label passed to the open.
  EXPECT_EQ(byBytes.DocumentName(), "standard input");
}

TEST_F(SessionTest, OpeningBytesLeavesAUnicodeFont) {
  // Puts the session on a Unicode font first, so that opening code-page bytes has to switch the
  // kind back.
  ASSERT_TRUE(ConvertToUnicode(session));
  ASSERT_TRUE(session.HoldsUnicode());
  ASSERT_EQ(OpenDocumentBytes(session, FileBytes(dir / "pattern.tbrn"), "standard input"),
            ReadResult::Read);
  EXPECT_FALSE(session.HoldsUnicode());
  EXPECT_EQ(SerializeFontFile(session.Document()), FileBytes(dir / "pattern.tbrn"));
  EXPECT_EQ(session.SelectedCode(), 0);
}

TEST_F(SessionTest, BytesThatAreNoFontChangeNothing) {
  // Gives the session an undo step and an unsaved change, which a rejected open must not reset.
  ClearGlyph(session);
  const std::vector<std::byte> before = Bytes();
  std::vector<std::byte> cut = FileBytes(dir / "pattern.tbrn");
  // One byte short of a whole font, while the other input is ten bytes of plain text; both must be
  // refused.
  cut.resize(cut.size() - 1);
  const std::vector<std::byte> text(10, std::byte{'x'});
  for (const std::vector<std::byte>& bytes : {cut, text}) {
    EXPECT_EQ(OpenDocumentBytes(session, bytes, "standard input"), ReadResult::NotFontFile);
    EXPECT_EQ(Bytes(), before);
    EXPECT_TRUE(session.CanUndo());
    EXPECT_TRUE(session.Modified());
    EXPECT_EQ(session.DocumentName(), "pattern.tbrn");
  }
}

TEST_F(SessionTest, SavedBytesAreTheBytesSaveAsWritesWithTheOutputName) {
  InvertGlyph(session);
  SetOutputName(session, "Other Name.c");
  const std::vector<std::byte> bytes = SaveDocumentBytes(session);
  // Checked before SaveDocumentAs runs, so it is SaveDocumentBytes alone that has cleared the
  // mark.
  EXPECT_FALSE(session.Modified());
  ASSERT_EQ(SaveDocumentAs(session, dir / "saved.tbrn"), WriteResult::Written);
  EXPECT_EQ(bytes, FileBytes(dir / "saved.tbrn"));
  auto reread = std::make_unique<FontDocument>();
  ASSERT_EQ(ReadFontBytes(*reread, bytes), ReadResult::Read);
  // The space in the name given above is stored as an underscore.
  EXPECT_EQ(TextOf(reread->OutFileName), "Other_Name.c");
}

TEST_F(SessionTest, ExportedBytesAreWhatTheExportToAFileWrites) {
  for (const FileFormat& format : FileFormats()) {
    const std::string name = "font" + std::string(format.Extensions.front());
    ExportJob job;
    job.OutputName = name;
    // Both exports get this same fixed time, so the clock cannot make their output differ.
    job.TimeStamp = "2026-01-02 03:04";
    const std::optional<ExportResult> bytes = ExportDocumentBytes(session, format, job);
    ASSERT_TRUE(bytes) << format.Id;
    const std::optional<FormatExportOutcome> written =
        ExportDocumentAs(session, format, dir / name, FormatOptions{}, job.TimeStamp);
    ASSERT_TRUE(written) << format.Id;
    // A format may turn this font down; then both ways must turn it down, and there are no bytes
    // to compare.
    ASSERT_EQ(bytes->Ok(), written->Result.Ok()) << format.Id;
    if (!bytes->Ok()) continue;
    std::ifstream file(dir / name, std::ios::binary);
    const std::string onDisk{std::istreambuf_iterator<char>(file), {}};
    EXPECT_EQ(bytes->Bytes, onDisk) << format.Id;
  }
}

// A Unicode font comes in and goes out on bytes as in its file: opened from its bytes with
// no current file, saved as SaveDocumentAs writes it, exported as the export to a file writes.
TEST_F(SessionTest, AUnicodeFontOnBytesIsTheUnicodeFontOfItsFile) {
  ASSERT_TRUE(ConvertToUnicode(session));
  SetOutputName(session, "uni.c");
  ASSERT_EQ(SaveDocumentAs(session, dir / "uni.tbrn"), WriteResult::Written);
  const std::vector<std::byte> file = FileBytes(dir / "uni.tbrn");

  // A separate session, so that what it holds can only have come from the bytes.
  auto other = std::make_unique<FontDocument>();
  EditSession byBytes(*other);
  std::string reason;
  ASSERT_EQ(OpenDocumentBytes(byBytes, file, "standard input", &reason), ReadResult::Read)
      << reason;
  EXPECT_TRUE(byBytes.HoldsUnicode());
  EXPECT_TRUE(byBytes.CurrentFile().empty());
  EXPECT_EQ(byBytes.DocumentName(), "standard input");
  // Opening and saving again must give the same bytes, with nothing lost or reordered on the way.
  EXPECT_EQ(SaveDocumentBytes(byBytes), file);
  EXPECT_EQ(SerializeUnicodeFontFile(byBytes.Unicode()),
            SerializeUnicodeFontFile(session.Unicode()));

  const FileFormat& c = FileFormats().front();
  ExportJob job;
  job.OutputName = "uni.c";
  const std::optional<ExportResult> bytes = ExportDocumentBytes(byBytes, c, job);
  // The optional is tested before it is dereferenced, and the assertion ends the test before the
  // bytes are used below.
  ASSERT_TRUE(bytes && bytes->Ok());
  ASSERT_TRUE(ExportDocumentAs(session, c, dir / "uni.c", FormatOptions{}, ""));
  std::ifstream written(dir / "uni.c", std::ios::binary);
  EXPECT_EQ(bytes->Bytes, std::string(std::istreambuf_iterator<char>(written), {}));
}

// What is wrong with bytes that are no font, or a damaged one, is said.
TEST_F(SessionTest, BytesThatAreNoFontGiveTheReadersReason) {
  std::vector<std::byte> cut = FileBytes(dir / "pattern.tbrn");
  // Shortens the 263768 bytes of the file to 600, the two numbers that the message below must
  // name.
  cut.resize(600);
  std::string reason;
  EXPECT_EQ(OpenDocumentBytes(session, cut, "standard input", &reason), ReadResult::NotFontFile);
  EXPECT_EQ(reason, "Damaged font file: it ends after 600 bytes; a font file holds 263768");
  // A file that is not there is a different result from one that is no font, and the reason
  // replaces the one left by the call before.
  EXPECT_EQ(OpenDocument(session, dir / "missing.tbrn", &reason), ReadResult::CannotOpen);
  EXPECT_EQ(reason, "No such file or directory");
}

// Uses no fixture, because SessionTest opens a font in SetUp and this session must have none.
TEST(StreamCommands, ExportNeedsAFont) {
  auto doc = std::make_unique<FontDocument>();
  EditSession session(*doc);
  ExportJob job;
  job.OutputName = "font.c";
  // The result is an empty optional, not an ExportResult that holds an error.
  EXPECT_FALSE(ExportDocumentBytes(session, FileFormats().front(), job));
}

}  // namespace
}  // namespace tobrin
