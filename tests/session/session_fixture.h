#pragma once

// A session on a fresh document with a font loaded: every glyph a pattern of ink and paper
// that differs from glyph to glyph, opened from a .tbrn file as the user would.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "font/font_file.h"
#include "session/edit_session.h"
#include "session/file_commands.h"
#include "tests/support/temp_dir.h"

namespace tobrin::testing {

inline void FillPattern(FontDocument& doc, unsigned seed, int cellWidth, int cellHeight) {
  std::mt19937 random(seed);
  for (GlyphRecord& glyph : doc.Glyphs) {
    glyph.Pixels.fill(kPaper);
    for (int x = 0; x < cellWidth; ++x) {
      for (int y = 0; y < cellHeight; ++y) {
        if (random() % 3 == 0) glyph.Pixel(x, y) = kInk;
      }
    }
    glyph.SetMarker(kImportMarker);
    MeasureGlyph(glyph, cellWidth, cellHeight);
  }
  doc.Params.CellWidth = cellWidth;
  doc.Params.CellHeight = cellHeight;
}

class SessionTest : public ::testing::Test {
 public:
  static constexpr int kWidth = 12;
  static constexpr int kHeight = 14;

 protected:
  void SetUp() override {
    FontDocument source;
    FillPattern(source, 7, kWidth, kHeight);
    ASSERT_EQ(WriteFontFile(source, dir / "pattern.tbrn", "GUI_FontPattern.c"),
              WriteResult::Written);
    ASSERT_EQ(OpenDocument(session, dir / "pattern.tbrn"), ReadResult::Read);
    session.AddObserver([this](const SessionChange& change) { changes.push_back(change); });
  }

  const FontDocument& Doc() const { return session.Document(); }
  std::vector<std::byte> Bytes() const { return SerializeFontFile(session.Document()); }
  // The single notification of the last command.
  SessionChange OnlyChange() const {
    EXPECT_EQ(changes.size(), 1u);
    return changes.empty() ? SessionChange{} : changes.back();
  }

  TempDir dir;
  std::unique_ptr<FontDocument> doc = std::make_unique<FontDocument>();
  EditSession session{*doc};
  std::vector<SessionChange> changes;
};

inline bool SameBytes(const GlyphRecord& a, const GlyphRecord& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace tobrin::testing
