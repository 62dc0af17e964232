// File > Import font file...: the open dialog with the font formats, the font dialog over the
// file's faces, and the document the face gives: the same as an installed family's import, a
// bitmap file's strike with its note, and a refused file reported with nothing changed.
#include <QLineEdit>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "font/font_file.h"
#include "import/font_import.h"
#include "tests/support/font_file_paths.h"
#include "tests/support/scripted_dialogs.h"

namespace tobrin::testing {
namespace {

namespace fs = std::filesystem;

class FontFileImportTest : public CommandWindowTest {
 protected:
  // Runs the command with the file and the face answer given.
  void ImportFile(const std::string& path, std::optional<FontFileChoice> face) {
    dialogs.openAnswers.push_back(QString::fromStdString(path));
    dialogs.faceAnswers.push_back(std::move(face));
    window->ImportFontFile1->trigger();
  }

  // The document as a fresh import of `choice` in process makes it.
  static std::vector<std::byte> ExpectedBytes(const FontFileChoice& choice) {
    auto expected = std::make_unique<FontDocument>();
    std::string error;
    EXPECT_TRUE(ImportFontFile(*expected, choice, &error)) << error;
    return SerializeFontFile(*expected);
  }
};

TEST_F(FontFileImportTest, OpenDialogOffersTheFontFormatsAndAllFiles) {
  dialogs.openAnswers.push_back(std::nullopt);
  window->ImportFontFile1->trigger();
  ASSERT_EQ(dialogs.openDialogs.size(), 1u);
  const QString filter = dialogs.openDialogs[0].filter;
  for (const char* pattern : {"*.ttf", "*.otf", "*.ttc", "*.pcf.gz", "*.bdf", "*.fon", "*.fnt",
                              "*.otb", "All files (*)"}) {
    EXPECT_TRUE(filter.contains(QLatin1String(pattern))) << pattern;
  }
  EXPECT_TRUE(dialogs.faceDialogs.empty());
  EXPECT_FALSE(window->Modified);
}

// The script chosen for one font file is where the next font file's dialog starts.
TEST_F(FontFileImportTest, NextFileStartsOnTheScriptChosen) {
  const std::string path = InstalledFontFile("DejaVu Sans", "Bold");
  ImportFile(path, FontFileChoice{path, 0, MakeFontChoice("DejaVu Sans", 11, true, false, 204)});
  dialogs.warningAnswers = {WindowDialogs::Answer::No};  // the imported font is not saved
  ImportFile(path, std::nullopt);
  ASSERT_EQ(dialogs.faceDialogs.size(), 2u);
  EXPECT_EQ(dialogs.faceDialogs[1].initial.Font.Charset, 204);
}

// A TrueType file's face gives the document, name and title the installed family gives.
TEST_F(FontFileImportTest, TrueTypeFileGivesTheInstalledFamilysFont) {
  const std::string path = InstalledFontFile("DejaVu Sans", "Bold");
  FontFileChoice choice{path, 0, MakeFontChoice("DejaVu Sans", 11, true, false, 204)};
  ImportFile(path, choice);
  ASSERT_EQ(dialogs.faceDialogs.size(), 1u);
  const ScriptedDialogs::FaceDialog& asked = dialogs.faceDialogs[0];
  ASSERT_EQ(asked.faces.size(), 1u);
  EXPECT_EQ(asked.faces[0].Label(), "DejaVu Sans Bold");
  EXPECT_EQ(asked.initial.Path, path);
  EXPECT_EQ(asked.initial.Font.Family, "DejaVu Sans");
  EXPECT_TRUE(asked.initial.Font.Bold);

  auto installed = std::make_unique<FontDocument>();
  std::string error;
  const std::optional<std::string> name = ImportFont(*installed, choice.Font, &error);
  ASSERT_TRUE(name) << error;
  EXPECT_EQ(SerializeFontFile(*doc), SerializeFontFile(*installed));
  EXPECT_EQ(window->edtOutFont->text().toStdString(), *name);
  EXPECT_EQ(DocumentName.toStdString(), *name + ".tBRN");
  EXPECT_TRUE(window->Modified);
  EXPECT_TRUE(window->Savetofile1->isEnabled());  // the font group is on
  EXPECT_TRUE(dialogs.messages.empty());
}

// A PCF file: the dialog starts on its strike; a size it lacks draws the strike, records
// its size and says so.
TEST_F(FontFileImportTest, PcfFileTakesItsStrikeAndSaysSo) {
  const std::string path = (kTerminusFolder / "ter-u16n_unicode.pcf.gz").string();
  dialogs.openAnswers.push_back(QString::fromStdString(path));
  dialogs.faceAnswers.push_back(std::nullopt);
  window->ImportFontFile1->trigger();
  ASSERT_EQ(dialogs.faceDialogs.size(), 1u);
  EXPECT_EQ(dialogs.faceDialogs[0].initial.Font.PointSize, 12);  // the 16-pixel strike
  EXPECT_EQ(dialogs.faceDialogs[0].initial.Font.PixelSize, 16);  // chosen by its pixels
  EXPECT_FALSE(window->Modified);                                // cancelled: nothing changes

  FontFileChoice choice = dialogs.faceDialogs[0].initial;
  choice.Font.PointSize = 10;  // typed in points instead
  choice.Font.PixelSize.reset();
  ImportFile(path, choice);
  EXPECT_EQ(SerializeFontFile(*doc), ExpectedBytes(choice));
  EXPECT_EQ(doc->Params.FontSize, 12);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0],
            "Note: Terminus has no 10-point (13-pixel) size; imported its nearest strike, 16 "
            "pixels (12 points).");
}

struct RefusedCase {
  const char* name;
  const char* content;  // nullptr: no file at all
  const char* reason;
};
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedFontFileTest : public FontFileImportTest,
                            public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedFontFileTest, MessageNamesFileAndReasonAndTheFontStays) {
  const RefusedCase& c = GetParam();
  LoadFont(9, 12);
  window->SetModified(false);
  const std::vector<std::byte> before = SerializeFontFile(*doc);
  const QString title = window->windowTitle();
  const fs::path path = dir / "font.pcf";
  if (c.content != nullptr) std::ofstream(path, std::ios::binary) << c.content;

  dialogs.openAnswers.push_back(QString::fromStdString(path.string()));
  window->ImportFontFile1->trigger();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_TRUE(dialogs.messages[0].contains(QString::fromStdString("\"" + path.string() + "\"")))
      << dialogs.messages[0].toStdString();
  EXPECT_TRUE(dialogs.messages[0].contains(QLatin1String(c.reason)))
      << dialogs.messages[0].toStdString();
  EXPECT_TRUE(dialogs.faceDialogs.empty());
  EXPECT_EQ(SerializeFontFile(*doc), before);
  EXPECT_FALSE(window->Modified);
  EXPECT_EQ(window->windowTitle(), title);
}

INSTANTIATE_TEST_SUITE_P(
    FontFile, RefusedFontFileTest,
    ::testing::Values(RefusedCase{"Missing", nullptr, "No such file or directory"},
                      RefusedCase{"NotAFont", "STARTFONT? no\n", "unknown file format"},
                      RefusedCase{"Empty", "", "unknown file format"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace tobrin::testing
