// The window with a Unicode font: the map of the font's rows with their block and code point,
// a click that selects, the scroll to the last row of a big font, Go to character and the
// status line's code point and name.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <initializer_list>

#include "draw/geometry.h"
#include "draw/palette.h"
#include "font/char_list.h"
#include "font/unicode_font_file.h"
#include "main_futil/unicode_char_map.h"
#include "main_futil/unicode_character_entry.h"
#include "tests/support/unicode_window_fixture.h"

namespace tobrin::testing {
namespace {

constexpr int kW = 8;
constexpr int kH = 12;

UnicodeFont SmallFont() {
  std::vector<char32_t> codes{U'A', U'B'};
  for (char32_t code = 0x410; code <= 0x416; ++code) codes.push_back(code);
  codes.push_back(U'\u20AC');
  return FontOf(codes, kW, kH);
}

TEST_F(UnicodeWindowTest, MapShowsTheUsedRowsWithTheirBlockAndFirstCodePoint) {
  OpenUnicode(SmallFont());
  UnicodeCharMap* map = window->unicodeMap;
  EXPECT_FALSE(map->isHidden());
  EXPECT_TRUE(window->imgABC->isHidden());

  ASSERT_EQ(map->Rows().Count(), 3u);
  const std::pair<const char*, const char*> labels[] = {
      {"Basic Latin", "U+0040"}, {"Cyrillic", "U+0410"}, {"Currency Symbols", "U+20A0"}};
  for (std::size_t row = 0; row < 3; ++row) {
    EXPECT_EQ(map->BlockLabel(row), QString::fromLatin1(labels[row].first));
    EXPECT_EQ(UnicodeCharMap::CodeLabel(map->Rows().StartOf(row)),
              QString::fromLatin1(labels[row].second));
  }

  // The cells: U+0040 hatched, U+0041's ink where its glyph has it, U+20AC in column 12.
  const PaletteBitmap& cells = map->Picture();
  EXPECT_EQ(cells.Pixel(1, 1), draw::kLightGreyIndex);
  for (const char32_t code : {U'A', U'\u0413', U'\u20AC'}) {
    const int row = static_cast<int>(*map->Rows().RowOf(code));
    const QPoint ink = InkOf(code);
    const int left = static_cast<int>(code % 16) * (kW + 1) + 1;
    const int top = row * (kH + 1) + 1;
    EXPECT_EQ(cells.Pixel(left + ink.x(), top + ink.y()), kInk) << static_cast<unsigned>(code);
    EXPECT_EQ(cells.Pixel(left + (ink.x() + 1) % kW, top + ink.y()), kPaper);
  }

  // The labels are painted beside their rows only: ink in the label column of the three rows,
  // none below them.
  const QImage shown = map->grab().toImage();
  auto darkIn = [&](int top, int bottom) {
    int dark = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = 0; x < UnicodeCharMap::kLabelWidth; ++x)
        if (qGray(shown.pixel(x, y)) < 128) ++dark;
    return dark;
  };
  for (int row = 0; row < 3; ++row) {
    EXPECT_GT(darkIn(row * (kH + 1), (row + 1) * (kH + 1)), 10) << "row " << row;
  }
  EXPECT_EQ(darkIn(3 * (kH + 1) + 1, shown.height()), 0);
}

TEST_F(UnicodeWindowTest, ClickSelectsAHeldCharacterAndTheStatusLineNamesIt) {
  OpenUnicode(SmallFont());
  UnicodeCharMap* map = window->unicodeMap;
  QTest::mouseClick(map, Qt::LeftButton, Qt::NoModifier, CellCentre(U'\u0416'));
  EXPECT_EQ(window->Session().SelectedChar(), U'\u0416');
  EXPECT_EQ(window->lCharName->text(), QStringLiteral("U+0416 CYRILLIC CAPITAL LETTER ZHE"));
  EXPECT_FALSE(window->lCharName->isHidden());
  EXPECT_EQ(window->lCharCode->text(), QStringLiteral("U+0416"));
  // The editor shows the character's glyph, the map frames its cell.
  EXPECT_TRUE(window->Session().SelectedGlyph().IsInk(InkOf(U'\u0416').x(), InkOf(U'\u0416').y()));
  const int left = 6 * (kW + 1);
  const int top = 1 * (kH + 1);
  EXPECT_EQ(map->Picture().Pixel(left, top), draw::kSelectionRedIndex);
  EXPECT_EQ(map->Picture().Pixel(left + kW + 1, top + kH + 1), draw::kSelectionRedIndex);

  // A missing character's cell and the label column select nothing.
  QTest::mouseClick(map, Qt::LeftButton, Qt::NoModifier, CellCentre(U'\u0417'));
  QTest::mouseClick(map, Qt::LeftButton, Qt::NoModifier, QPoint(20, 5));
  EXPECT_EQ(window->Session().SelectedChar(), U'\u0416');

  // The arrows walk the font's characters.
  QTest::keyClick(map, Qt::Key_Right);
  EXPECT_EQ(window->Session().SelectedChar(), U'\u20AC');
  QTest::keyClick(map, Qt::Key_Up);
  EXPECT_EQ(window->Session().SelectedChar(), U'\u0416');
  QTest::keyClick(map, Qt::Key_Up);
  EXPECT_EQ(window->Session().SelectedChar(), U'B');
  EXPECT_EQ(window->lCharName->text(), QStringLiteral("U+0042 LATIN CAPITAL LETTER B"));
}

// Every choosable character from U+0020 on: about 63,000 characters in 3,900 rows.
TEST_F(UnicodeWindowTest, ScrollsToTheLastRowOfABigFont) {
  std::vector<char32_t> codes;
  for (char32_t code = 0x20; code <= 0xFFFD; ++code) {
    if (IsChoosable(code)) codes.push_back(code);
  }
  OpenUnicode(FontOf(codes, kW, kH));
  UnicodeCharMap* map = window->unicodeMap;
  const std::size_t rows = map->Rows().Count();
  ASSERT_GT(rows, 3000u);
  QScrollBar* bar = map->ScrollBar();
  EXPECT_EQ(bar->maximum(), static_cast<int>(rows - map->VisibleRows()));

  // A notch of the wheel: three rows.
  QWheelEvent wheel(QPointF(300, 100), map->mapToGlobal(QPointF(300, 100)), QPoint(),
                    QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(map, &wheel);
  EXPECT_EQ(map->FirstRow(), 3u);

  bar->setValue(bar->maximum());
  EXPECT_EQ(map->FirstRow() + map->VisibleRows(), rows);
  EXPECT_EQ(map->Rows().StartOf(rows - 1), U'\uFFF0');
  const int lastRow = static_cast<int>(map->VisibleRows()) - 1;
  const QPoint ink = InkOf(U'\uFFFD');
  EXPECT_EQ(map->Picture().Pixel(13 * (kW + 1) + 1 + ink.x(), lastRow * (kH + 1) + 1 + ink.y()),
            kInk);

  // Clicking there selects U+FFFD; End of the list reached with the keys stays there.
  QTest::mouseClick(map, Qt::LeftButton, Qt::NoModifier, CellCentre(U'\uFFFD'));
  EXPECT_EQ(window->Session().SelectedChar(), U'\uFFFD');
  QTest::keyClick(map, Qt::Key_Right);
  EXPECT_EQ(window->Session().SelectedChar(), U'\uFFFD');
  // Page Up on the map goes a page of rows back and keeps the selection in view.
  QTest::keyClick(map, Qt::Key_PageUp);
  const std::size_t selectedRow = *map->Rows().RowOf(window->Session().SelectedChar());
  EXPECT_EQ(selectedRow, rows - map->VisibleRows());
  EXPECT_LE(map->FirstRow(), selectedRow);
  EXPECT_LT(selectedRow, map->FirstRow() + map->VisibleRows());
}

TEST_F(UnicodeWindowTest, GoToCharacterSelectsAndScrollsOrSaysWhy) {
  std::vector<char32_t> codes;
  for (char32_t code = 0x20; code <= 0x7E; ++code) codes.push_back(code);
  for (char32_t code = 0x410; code <= 0x44F; ++code) codes.push_back(code);
  for (char32_t code = 0x4E00; code <= 0x5FFF; ++code) codes.push_back(code);
  OpenUnicode(FontOf(codes, kW, kH));
  EXPECT_TRUE(window->GoToCharacter1->isEnabled());
  EXPECT_EQ(window->GoToCharacter1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));

  struct Case {
    const char* typed;    // nullptr: the box cancelled
    char32_t selected;    // what is selected afterwards
    const char* message;  // the message shown, or nullptr
  };
  const Case cases[] = {
      {"\xD0\x96", U'\u0416', nullptr},  // Ж as itself
      {" u+5fff ", U'\u5FFF', nullptr},
      {"U+0041", U'A', nullptr},
      {"U+0450", U'A', "The font has no character U+0450 CYRILLIC SMALL LETTER IE WITH GRAVE."},
      {"AB", U'A', "\"AB\" is not one character: type a character, or its code point as U+XXXX."},
      {"U+10000", U'A', "U+10000 is beyond U+FFFF: a font holds characters up to U+FFFF."},
      {"", U'A', "Type a character, or its code point as U+XXXX."},
      {nullptr, U'A', nullptr},
  };
  for (const Case& c : cases) {
    dialogs.messages.clear();
    dialogs.characterAnswers.push_back(
        c.typed == nullptr ? std::nullopt : std::optional(QString::fromUtf8(c.typed)));
    window->GoToCharacter1->trigger();
    const char* what = c.typed == nullptr ? "(cancel)" : c.typed;
    EXPECT_EQ(window->Session().SelectedChar(), c.selected) << what;
    if (c.message == nullptr) {
      EXPECT_TRUE(dialogs.messages.empty()) << what;
    } else {
      ASSERT_EQ(dialogs.messages.size(), 1u) << what;
      EXPECT_EQ(dialogs.messages[0], QString::fromUtf8(c.message)) << what;
    }
    // The selection is always in view.
    const UnicodeCharMap* map = window->unicodeMap;
    const std::size_t row = *map->Rows().RowOf(window->Session().SelectedChar());
    EXPECT_LE(map->FirstRow(), row) << what;
    EXPECT_LT(row, map->FirstRow() + map->VisibleRows()) << what;
  }
  EXPECT_TRUE(dialogs.characterAnswers.empty());
}

TEST(ReadTypedCharacter, TakesOneCharacterOrACodePointOfThePlane) {
  const std::pair<const char*, std::optional<char32_t>> cases[] = {
      {"A", U'A'},
      {"\xE2\x82\xAC", U'\u20AC'},
      {"U+20AC", U'\u20AC'},
      {"u+41", U'A'},
      {"  U+0416  ", U'\u0416'},
      {"U+FFFF", U'\uFFFF'},
      {"U+", std::nullopt},
      {"U+12G4", std::nullopt},
      {"U+10000", std::nullopt},
      {"0416", std::nullopt},
      {"\xF0\x9F\x98\x80", std::nullopt},  // beyond the plane
      {"", std::nullopt},
  };
  for (const auto& [typed, expected] : cases) {
    QString error;
    EXPECT_EQ(ReadTypedCharacter(QString::fromUtf8(typed), &error), expected) << typed;
    EXPECT_EQ(error.isEmpty(), expected.has_value()) << typed;
  }
}

}  // namespace
}  // namespace tobrin::testing
