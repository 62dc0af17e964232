// tobrin-cli export reads its format options from the table of formats: its help holds each
// option's lines with its default, the usage lists each option and every format, each
// option's bad value is refused with the row's words, and a refusal writes nothing.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "export/file_formats.h"
#include "font/font_file.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace tobrin {
namespace {

namespace fs = std::filesystem;
using testing::ProgramResult;
using testing::RunProgram;
using testing::TempDir;

const std::string kCli = TOBRIN_BINARY_DIR "/cli/tobrin-cli";
constexpr int kExitUsage = 2;

TEST(ExportOptionsHelpTest, TheHelpHoldsEveryOptionOfTheTableWithItsDefault) {
  const ProgramResult help = RunProgram({kCli, "export", "--help"});
  ASSERT_EQ(help.ExitCode, 0) << help.Err;
  for (const ExportOption& option : ExportOptions()) {
    // Its lines as the row lays them out, the last one perhaps with the default after it.
    const std::string lines(option.Help.substr(0, option.Help.size() - 1));
    EXPECT_NE(help.Out.find(lines), std::string::npos) << option.Name;
    if (!option.Default.empty()) {
      EXPECT_NE(help.Out.find("(" + std::string(option.Default) + " unless given)"),
                std::string::npos)
          << option.Name;
    }
  }
  for (const FileFormat& format : FileFormats())
    EXPECT_NE(help.Out.find("  " + std::string(format.Id) + " "), std::string::npos) << format.Id;
}

TEST(ExportOptionsHelpTest, TheUsageListsEveryOptionAndEveryFormat) {
  const ProgramResult usage = RunProgram({kCli, "--help"});
  ASSERT_EQ(usage.ExitCode, 0) << usage.Err;
  for (const ExportOption& option : ExportOptions())
    EXPECT_NE(usage.Out.find(option.Usage), std::string::npos) << option.Name;
  std::string ids;
  for (const FileFormat& format : FileFormats())
    ids += (ids.empty() ? "" : "|") + std::string(format.Id);
  EXPECT_NE(usage.Out.find("[--format " + ids + "]"), std::string::npos) << usage.Out;
}

struct BadValueCase {
  std::string name;
  std::vector<std::string> args;  // before the font and OUT
  std::string message;            // the end of stderr's first line
  int exitCode = kExitUsage;
};
void PrintTo(const BadValueCase& c, std::ostream* os) { *os << c.name; }

class ExportOptionRefusalTest : public ::testing::TestWithParam<BadValueCase> {
 protected:
  void SetUp() override {
    auto doc = std::make_unique<FontDocument>();
    ClearGlyphTable(*doc);
    doc->Params = FontParams{6, 8, 12, 0, 0, 0};
    doc->Glyph('A').Pixel(1, 1) = kInk;
    ASSERT_EQ(WriteFontFile(*doc, dir_ / "font.tbrn", "font.c"), WriteResult::Written);
  }
  TempDir dir_;
};

// Refused before anything is written, with the words the option's row gives.
TEST_P(ExportOptionRefusalTest, ABadValueIsRefusedInTheRowsWords) {
  const BadValueCase& c = GetParam();
  std::vector<std::string> argv{kCli, "export"};
  argv.insert(argv.end(), c.args.begin(), c.args.end());
  argv.push_back((dir_ / "font.tbrn").string());
  argv.push_back((dir_ / "out.h").string());
  const ProgramResult result = RunProgram(argv);
  EXPECT_EQ(result.ExitCode, c.exitCode);
  const std::string first = result.Err.substr(0, result.Err.find('\n'));
  EXPECT_TRUE(first.starts_with("tobrin-cli: ") && first.ends_with(c.message)) << first;
  EXPECT_TRUE(result.Out.empty()) << result.Out;
  EXPECT_FALSE(fs::exists(dir_ / "out.h"));
}

std::vector<BadValueCase> BadValueCases() {
  std::vector<BadValueCase> cases;
  // Every value-taking option of the table with a value none of them takes.
  for (const ExportOption& option : ExportOptions()) {
    if (option.BadValue.empty()) continue;
    cases.push_back({"Bad_" + std::string(option.Name),
                     {"--format", "raw", "--" + std::string(option.Name), "sideways"},
                     std::string(option.BadValue)});
  }
  cases.push_back(
      {"AChoiceOfAnotherRow", {"--format", "lvgl", "--lvgl", "rows"}, "--lvgl takes 9 or 8"});
  cases.push_back({"NoCharacterOfTheList",
                   {"--format", "gfx", "--chars", "U+3000-U+3010"},
                   "font.tbrn: the font has no characters to export",
                   1});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Refusals, ExportOptionRefusalTest, ::testing::ValuesIn(BadValueCases()),
                         [](const auto& test) {
                           std::string name = test.param.name;
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

}  // namespace
}  // namespace tobrin
