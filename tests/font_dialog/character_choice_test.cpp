// The font dialog's "Characters": a list as --chars takes it and/or a UTF-8 text file, both
// empty the code page; what it refuses; and the box in the dialog, offered only when asked.
#include "main_futil/font_dialog/character_choice.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <fstream>
#include <string>

#include "main_futil/font_dialog/character_choice_box.h"
#include "main_futil/font_dialog/font_dialog.h"
#include "tests/support/qt_test_app.h"
#include "tests/support/temp_dir.h"

namespace tobrin {
namespace {

class CharacterChoiceTest : public ::testing::Test {
 protected:
  CharacterChoiceTest() { testing::EnsureApplication(); }

  // Binary mode keeps the bytes and newlines as given. The stream is a temporary that closes at
  // the end of its statement, so the file is complete before its path is returned.
  QString WriteFile(const char* name, const std::string& bytes) const {
    const std::filesystem::path path = dir / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return QString::fromStdString(path.string());
  }

  testing::TempDir dir;
};

TEST_F(CharacterChoiceTest, TakesTheListTheFileOrBothTogether) {
  // The literal is split because a hex escape takes in each hex digit that follows it: \xB0 would
  // swallow the C and \xAC the 5. The text is 25, a space, a degree sign and C, then a newline,
  // the euro sign and 5.
  const QString strings = WriteFile("strings.txt",
                                    "25 \xC2\xB0"
                                    "C\n\xE2\x82\xAC"
                                    "5\n");
  const QString bom = WriteFile("bom.txt",
                                "\xEF\xBB\xBF"
                                "AB");
  struct Case {
    const char* name;
    CharacterChoice choice;
    // Empty stands for the Cyrillic Supplement block, checked by its count and two ends instead of
    // 48 codes written out.
    std::vector<char32_t> codes;
  };
  const Case cases[] = {
      {"range and single", {"U+0041-U+0043, U+20AC", {}}, {U'A', U'B', U'C', U'\u20AC'}},
      // The one syntax of every list: hex and decimal numbers, names by a unique start.
      {"hex range and decimal", {"0x41-0x43, 8364", {}}, {U'A', U'B', U'C', U'\u20AC'}},
      {"start of a block's name", {"cyrillic sup", {}}, {}},
      {"file with a byte-order mark", {{}, bom}, {U'A', U'B'}},
      {"block by name", {"Cyrillic Supplement", {}}, {}},
      {"file", {{}, strings}, {U' ', U'2', U'5', U'C', U'\u00B0', U'\u20AC'}},
      {"both", {"U+0041", strings}, {U' ', U'2', U'5', U'A', U'C', U'\u00B0', U'\u20AC'}},
  };
  for (const Case& c : cases) {
    QString error;
    const std::optional<CharSet> set = ResolveCharacters(c.choice, &error);
    ASSERT_TRUE(set) << c.name << ": " << error.toStdString();
    EXPECT_FALSE(c.choice.IsCodePage()) << c.name;
    if (c.codes.empty()) {
      EXPECT_EQ(set->Count(), 48u) << c.name;  // U+0500..U+052F
      EXPECT_TRUE(set->Contains(U'\u0500') && set->Contains(U'\u052F')) << c.name;
    } else {
      // Codes() is in ascending order with each code once: the file's two 5s give one, its newline
      // gives none. In the "both" case U+0041 lands between 5 and C, so list and file are merged,
      // not joined end to end.
      EXPECT_EQ(set->Codes(), c.codes) << c.name;
    }
  }
  // Spaces alone count as an empty list, so this choice still means the code page.
  EXPECT_TRUE((CharacterChoice{"  ", ""}).IsCodePage());
}

TEST_F(CharacterChoiceTest, RefusesWhatGivesNoCharactersWithTheReason) {
  // In UTF-8 the byte E9 opens a three-byte sequence, and here the file ends right after it.
  const QString latin1 = WriteFile("latin1.txt", "caf\xE9");
  // This is valid UTF-8, but newlines do not count as characters, so nothing is left to choose.
  const QString empty = WriteFile("empty.txt", "\n\n");
  struct Case {
    const char* name;
    CharacterChoice choice;
    // Only a part of the message, searched for with contains(), so the temporary folder's path
    // does not matter.
    const char* says;
  };
  const Case cases[] = {
      {"unknown item", {"Klingon", {}}, "Characters: "},
      {"backwards range", {"U+0050-U+0040", {}}, "Characters: "},
      {"missing file", {{}, QString::fromStdString((dir / "none.txt").string())}, "Cannot read"},
      {"reason of a missing file",
       {{}, QString::fromStdString((dir / "none.txt").string())},
       "none.txt: No such file or directory"},
      {"not UTF-8", {{}, latin1}, "not UTF-8"},
      {"nothing", {{}, empty}, "No characters are chosen."},
  };
  for (const Case& c : cases) {
    QString error;
    EXPECT_FALSE(ResolveCharacters(c.choice, &error)) << c.name;
    EXPECT_TRUE(error.contains(QString::fromUtf8(c.says))) << c.name << ": " << error.toStdString();
  }
}

// The import's box takes empty fields as the code page; adding needs characters and offers
// to replace.
TEST_F(CharacterChoiceTest, BoxRefusesOnlyWhatItCannotTake) {
  CharacterChoiceBox import({}, false);
  EXPECT_FALSE(import.Refusal());
  EXPECT_EQ(import.ReplaceBox(), nullptr);
  import.ListEdit()->setText(QStringLiteral("U+0041-"));
  // A range without its end is refused. Refusal() follows the field's present text, so the
  // complete list set next clears it.
  EXPECT_TRUE(import.Refusal());
  import.ListEdit()->setText(QStringLiteral("Basic Latin, U+20AC"));
  EXPECT_FALSE(import.Refusal());
  EXPECT_EQ(import.Choice().List, QStringLiteral("Basic Latin, U+20AC"));

  CharacterChoiceBox adding({}, true);
  EXPECT_TRUE(adding.Refusal());
  ASSERT_NE(adding.ReplaceBox(), nullptr);
  adding.ListEdit()->setText(QStringLiteral("Arrows"));
  adding.ReplaceBox()->setChecked(true);
  EXPECT_FALSE(adding.Refusal());
  EXPECT_TRUE(adding.Choice().Replace);
}

TEST_F(CharacterChoiceTest, DialogShowsTheBoxOnlyWhenOffered) {
  FontChoice liberation;
  liberation.Family = "Liberation Mono";
  liberation.PointSize = 10;
  FontDialog plain(liberation);
  EXPECT_EQ(plain.CharactersBox(), nullptr);
  // Searches the dialog's children too, so a box that was built but not reported by
  // CharactersBox() would fail here.
  EXPECT_EQ(plain.findChild<CharacterChoiceBox*>(), nullptr);

  FontDialog offered(liberation);
  offered.OfferCharacters({"Greek and Coptic", {}}, false);
  ASSERT_NE(offered.CharactersBox(), nullptr);
  EXPECT_EQ(offered.CharactersBox()->ListEdit()->text(), QStringLiteral("Greek and Coptic"));
  // Called without exec(), so the result is still Rejected beforehand and turns to Accepted only
  // if the dialog takes the characters.
  offered.accept();
  EXPECT_EQ(offered.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace tobrin
