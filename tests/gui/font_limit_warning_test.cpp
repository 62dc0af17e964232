// Importing through the window a font that the 32 x 32 cell cuts (DejaVu Sans 24 pt loses the
// tails of g, p, q and y) shows the warning tobrin-cli prints, in a message box after the
// import; a font that fits shows none.
#include <cstring>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "import/font_import.h"
#include "tests/support/window_fixture.h"

namespace tobrin::testing {
namespace {

// The font dialog answers from a list; the messages shown are kept with the document's
// state at the time, so the test sees that the box comes after the import.
class LimitDialogs : public NoDialogs {
 public:
  std::deque<FontChoice> answers;
  std::vector<QString> messages;
  std::vector<std::int32_t> fontSizesWhenShown;
  FontDocument* doc = nullptr;

  std::optional<FontChoice> ChooseFont(QWidget*, const FontChoice&) override {
    if (answers.empty()) return std::nullopt;
    const FontChoice answer = answers.front();
    answers.pop_front();
    return answer;
  }
  void ShowMessage(QWidget*, const QString& text) override {
    messages.push_back(text);
    fontSizesWhenShown.push_back(doc != nullptr ? doc->Params.FontSize : -1);
  }
};

struct LimitCase {
  const char* name;
  const char* family;
  int points;
  bool warns;
};
void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class WindowLimitWarningTest : public WindowFixture<LimitDialogs>,
                               public ::testing::WithParamInterface<LimitCase> {};

TEST_P(WindowLimitWarningTest, ShowsTheWarningAfterTheImport) {
  const LimitCase& c = GetParam();
  dialogs.doc = doc.get();
  const FontChoice chosen = MakeFontChoice(c.family, c.points);
  dialogs.answers.push_back(chosen);
  window->btnFontImportClick();
  ASSERT_EQ(doc->Params.FontSize, c.points) << "the import did not run";

  // The text tobrin-cli prints for the same choice.
  auto expectedDoc = std::make_unique<FontDocument>();
  std::string error;
  std::vector<std::string> notes;
  ASSERT_TRUE(ImportFont(*expectedDoc, chosen, &error, &notes)) << error;
  EXPECT_EQ(0, std::memcmp(expectedDoc->Glyphs.data(), doc->Glyphs.data(), sizeof doc->Glyphs));
  if (!c.warns) {
    EXPECT_TRUE(notes.empty());
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front().toStdString();
    return;
  }
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0].rfind("Warning: ", 0), 0u) << notes[0];
  EXPECT_NE(notes[0].find(" glyphs lost ink at the 32 x 32 limit; "), std::string::npos);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].toStdString(), notes[0]);
  EXPECT_EQ(dialogs.fontSizesWhenShown[0], c.points);  // shown once the font is in
}

INSTANTIATE_TEST_SUITE_P(Fonts, WindowLimitWarningTest,
                         ::testing::Values(LimitCase{"DejaVuSans24IsCut", "DejaVu Sans", 24, true},
                                           LimitCase{"DejaVuSansMono24IsCut", "DejaVu Sans Mono",
                                                     24, true},
                                           LimitCase{"DejaVuSans12Fits", "DejaVu Sans", 12, false}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace tobrin::testing
