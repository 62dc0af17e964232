// Narrowing the cell and widening it again leaves every glyph exported as the editor shows
// it: an icon at 0x81 (a byte without a character in Western) with ink in columns 5..7 goes
// out whole after W 8 -> 5 -> 8, in every format, and while W is 5 no format holds the ink
// beyond the cell.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "export/file_formats.h"
#include "font/font_file.h"
#include "session/edit_session.h"
#include "session/font_commands.h"
#include "session/stream_commands.h"
#include "tests/support/glyph_records.h"

namespace tobrin {
namespace {

using testing::InkBlock;

// 'A' 8 columns wide, the icon at 0x81 in columns 5..7, in a cell of `width` x 10; each
// record measured in that cell, as the import leaves it.
std::unique_ptr<FontDocument> Document(int width) {
  auto doc = std::make_unique<FontDocument>();
  ClearGlyphTable(*doc);
  doc->Params.CellWidth = width;
  doc->Params.CellHeight = 10;
  doc->Glyph('A') = InkBlock(0, 1, 8, 9);
  doc->Glyph(0x81) = InkBlock(5, 2, 8, 6);
  for (GlyphRecord& record : doc->Glyphs) MeasureGlyph(*doc, record);
  return doc;
}

std::string Exported(const FileFormat& format, const EditSession& session) {
  ExportJob job;
  job.OutputName = "font";
  const std::optional<ExportResult> result = ExportDocumentBytes(session, format, job);
  return result ? result->Bytes + result->Refusal : "no font";
}

std::string Exported(const FileFormat& format, const FontDocument& doc) {
  ExportJob job;
  job.Doc = &doc;
  job.OutputName = "font";
  const ExportResult result = format.Write(job);
  return result.Bytes + result.Refusal;
}

class CellWidthExportTest : public ::testing::TestWithParam<std::string> {};

TEST_P(CellWidthExportTest, ExportsWhatTheCellHolds) {
  const FileFormat* format = FindFileFormat(GetParam());
  ASSERT_NE(format, nullptr);
  auto doc = std::make_unique<FontDocument>();
  EditSession session{*doc};
  ASSERT_EQ(OpenDocumentBytes(session, SerializeFontFile(*Document(8)), "icons"), ReadResult::Read);
  session.Select(0x81);
  SetCellWidth(session, 5);
  session.Select('A');
  EXPECT_TRUE(Exported(*format, session) == Exported(*format, *Document(5)))
      << "W 5: the " << format->Name << " holds ink beyond the cell";
  SetCellWidth(session, 8);
  EXPECT_TRUE(Exported(*format, session) == Exported(*format, *Document(8)))
      << "W 8 again: the " << format->Name << " lost the icon";
}

std::vector<std::string> FormatIds() {
  std::vector<std::string> ids;
  for (const FileFormat& format : FileFormats()) ids.emplace_back(format.Id);
  return ids;
}

INSTANTIATE_TEST_SUITE_P(EveryFormat, CellWidthExportTest, ::testing::ValuesIn(FormatIds()),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace tobrin
