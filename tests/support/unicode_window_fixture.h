#pragma once

// A window with scripted dialogs on a Unicode font the test builds by hand and opens as a user
// does, for the tests of the window's Unicode map and commands.

#include <gtest/gtest.h>

#include <QPoint>
#include <vector>

#include "draw/geometry.h"
#include "font/unicode_font.h"
#include "font/unicode_font_file.h"
#include "main_futil/unicode_char_map.h"
#include "tests/support/scripted_dialogs.h"

namespace tobrin::testing {

// Where a character's glyph has its one ink pixel: a place that differs from neighbour to
// neighbour, so a glyph in the wrong cell shows.
inline QPoint InkOf(char32_t code, int w = 8, int h = 12) {
  return {static_cast<int>(code % static_cast<char32_t>(w)),
          static_cast<int>(code / 3 % static_cast<char32_t>(h))};
}

inline UnicodeFont FontOf(const std::vector<char32_t>& codes, int w, int h) {
  UnicodeFont font;
  font.Params.CellWidth = w;
  font.Params.CellHeight = h;
  StoreText(font.FontName, "Hand Made");
  std::vector<UnicodeChar> chars;
  chars.reserve(codes.size());
  for (const char32_t code : codes) {
    UnicodeChar each{code, {}};
    const QPoint ink = InkOf(code, w, h);
    each.Glyph.SetInk(ink.x(), ink.y(), true);
    each.Glyph.Width = static_cast<std::uint8_t>(ink.x() + 1);
    each.Glyph.Height = static_cast<std::uint8_t>(ink.y() + 1);
    chars.push_back(each);
  }
  EXPECT_TRUE(font.Assign(std::move(chars)));
  return font;
}

class UnicodeWindowTest : public CommandWindowTest {
 protected:
  // Saved into the test's folder and opened through Recent files, as the user opens a file.
  void OpenUnicode(UnicodeFont font) {
    ASSERT_EQ(WriteUnicodeFontFile(font, dir / "unicode.tbrn", "GUI_Hand_Made_U.c"),
              WriteResult::Written);
    window->OpenRecentFile(PathOf("unicode.tbrn"));
    ASSERT_TRUE(dialogs.messages.empty()) << dialogs.messages.front().toStdString();
    ASSERT_TRUE(window->Session().HoldsUnicode());
  }

  // The middle of a character's cell on the map, in the map's own coordinates; the row must
  // be in view.
  QPoint CellCentre(char32_t code) const {
    const UnicodeCharMap* map = window->unicodeMap;
    const draw::CellSize cell{window->CellW(), window->CellH()};
    const auto row = static_cast<int>(*map->Rows().RowOf(code) - map->FirstRow());
    return {UnicodeCharMap::kLabelWidth + static_cast<int>(code % 16) * (cell.width + 1) + 1 +
                cell.width / 2,
            row * (cell.height + 1) + 1 + cell.height / 2};
  }
};

}  // namespace tobrin::testing
