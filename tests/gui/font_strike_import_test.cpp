// Importing a bitmap family (our own BDF fonts) through the window: the strike nearest to
// the size chosen is drawn from the file that holds the script, the document records the
// strike's size, and a message box says so when it is not the size chosen.
#include <QLineEdit>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/bitmap_font_fixture.h"
#include "tests/support/window_fixture.h"

namespace tobrin::testing {
namespace {

// Before the application object: Qt reads the font configuration once.
const auto* const kFonts = ::testing::AddGlobalTestEnvironment(new BitmapFontEnvironment);

// The font dialog answers from a list and remembers what it was offered; messages are kept.
class FontDialogs : public NoDialogs {
 public:
  std::deque<FontChoice> answers;
  std::vector<FontChoice> offered;
  std::vector<QString> messages;

  std::optional<FontChoice> ChooseFont(QWidget*, const FontChoice& initial) override {
    offered.push_back(initial);
    if (answers.empty()) return std::nullopt;
    const FontChoice answer = answers.front();
    answers.pop_front();
    return answer;
  }
  void ShowMessage(QWidget*, const QString& text) override { messages.push_back(text); }
  // The next import lets the last one's unsaved changes go.
  Answer AskWarning(QWidget*, const QString&, bool) override { return Answer::No; }
};

struct WindowStrikeCase {
  const char* name;
  int points;
  int charset;
  int strikePixels;  // of the strike drawn
  int fontSize;      // recorded
  const char* message;
};
void PrintTo(const WindowStrikeCase& c, std::ostream* os) { *os << c.name; }

class WindowStrikeImportTest : public WindowFixture<FontDialogs>,
                               public ::testing::WithParamInterface<WindowStrikeCase> {};

TEST_P(WindowStrikeImportTest, RecordsAndReportsTheStrikeDrawn) {
  const WindowStrikeCase& c = GetParam();
  const FontChoice chosen = MakeFontChoice(kStrikeFamily, c.points, false, false, c.charset);
  dialogs.answers.push_back(chosen);
  window->btnFontImportClick();

  EXPECT_EQ(doc->Params.FontSize, c.fontSize);
  EXPECT_EQ(doc->Params.Charset, c.charset);
  const std::string outName = "GUI_FontTobrin_Strikes_" +
                              std::to_string(StrikeAscent(c.strikePixels)) + "_" +
                              std::to_string(c.charset) + ".c";
  EXPECT_EQ(window->edtOutFont->text().toStdString(), outName);
  if (c.message == nullptr) {
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front().toStdString();
  } else {
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].toStdString(), c.message);
  }

  // Code 0xC0 comes from the file of the script, at the strike's size.
  const StrikeScript script = c.charset == 204 ? StrikeScript::Cyrillic : StrikeScript::Western;
  const char32_t character = c.charset == 204 ? U'\u0410' : U'\u00C0';
  const std::vector<std::string> expected = StrikePicture(c.strikePixels, script, character);
  const GlyphRecord& glyph = doc->Glyph(0xC0);
  for (int y = 0; y < static_cast<int>(expected.size()); ++y) {
    std::string row;
    for (int x = 0; x < static_cast<int>(expected[y].size()); ++x) {
      row += glyph.Pixel(x, y) == kInk ? '#' : '.';
    }
    EXPECT_EQ(row, expected[y]) << "row " << y;
  }

  // The next font dialog starts on the size the user chose, not on the strike's.
  window->btnFontImportClick();
  ASSERT_EQ(dialogs.offered.size(), 2u);
  EXPECT_EQ(dialogs.offered[1], chosen);
}

INSTANTIATE_TEST_SUITE_P(
    BitmapFamily, WindowStrikeImportTest,
    ::testing::Values(WindowStrikeCase{"OwnStrike", 12, 0, 16, 12, nullptr},
                      WindowStrikeCase{"NearestStrikeSamePoints", 8, 204, 10, 8, nullptr},
                      WindowStrikeCase{"NearestStrikeBelow", 14, 0, 16, 12,
                                       "Note: Tobrin Strikes has no 14-point (19-pixel) size; "
                                       "imported its nearest strike, 16 pixels (12 points)."},
                      WindowStrikeCase{"NearestStrikeAboveCyrillic", 7, 204, 10, 8,
                                       "Note: Tobrin Strikes has no 7-point (9-pixel) size; "
                                       "imported its nearest strike, 10 pixels (8 points)."},
                      WindowStrikeCase{"LargestStrikeCyrillic", 36, 204, 24, 18,
                                       "Note: Tobrin Strikes has no 36-point (48-pixel) size; "
                                       "imported its nearest strike, 24 pixels (18 points)."}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace tobrin::testing
