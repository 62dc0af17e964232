// The table of file formats: the C source, BDF and BMP sheet come first with their dialog
// texts; an output name chooses only those three by its extension; a format other than the C
// source writes the stored name under its own extension without taking the C file's name. The
// table of options: what each format takes, the window's values as options, the capacity of
// each format, the refusals in the window's words and the help of every option.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "export/file_formats.h"

namespace tobrin {
namespace {

TEST(FileFormatsTest, FirstRowsKeepTheExistingExportsAndTheirTexts) {
  const auto formats = FileFormats();
  ASSERT_GE(formats.size(), 7u);
  EXPECT_EQ(formats[0].Id, "c");
  EXPECT_EQ(formats[0].DialogFilter, "C source (*.c);;All files (*.*)");
  EXPECT_TRUE(formats[0].RenamesOutput);
  EXPECT_EQ(formats[1].Id, "bdf");
  EXPECT_EQ(formats[1].DialogFilter, "BDF font (*.bdf);;All files (*.*)");
  EXPECT_EQ(formats[2].Id, "bmp");
  EXPECT_EQ(formats[2].DialogFilter, "Bitmap image (*.bmp);;All files (*.*)");
  std::set<std::string_view> ids;
  for (const FileFormat& format : formats) {
    EXPECT_TRUE(ids.insert(format.Id).second) << format.Id;
    EXPECT_FALSE(format.Extensions.empty()) << format.Id;
    EXPECT_NE(format.Write, nullptr) << format.Id;
    EXPECT_EQ(FindFileFormat(format.Id), &format);
    if (&format != &formats[0]) {
      EXPECT_FALSE(format.RenamesOutput) << format.Id;
    }
  }
  EXPECT_EQ(FindFileFormat("C"), nullptr);
}

TEST(FileFormatsTest, OutputNamesChooseByExtensionAsBefore) {
  const struct {
    const char* path;
    const char* id;
  } cases[] = {
      {"font.c", "c"},     {"FONT.BDF", "bdf"},   {"x.c.bmp", "bmp"},
      {"font.Bmp", "bmp"}, {"font.h", "c"},       {"font", "c"},
      {"bdf", "c"},        {"dir.bdf/font", "c"}, {"font.bdf.c", "c"},
  };
  for (const auto& c : cases) EXPECT_EQ(FileFormatOfPath(c.path).Id, c.id) << c.path;
}

TEST(FileFormatsTest, StoredNameTakesEachFormatsExtension) {
  const struct {
    const char* id;
    const char* name;
  } cases[] = {
      {"c", "demo.c"},       {"bdf", "demo.bdf"},     {"bmp", "demo.bmp"},
      {"gfx", "demo_gfx.h"}, {"u8g2", "demo_u8g2.c"}, {"lvgl", "demo_lvgl.c"},
      {"raw", "demo_raw.h"},
  };
  for (const auto& c : cases) EXPECT_EQ(StoredNameFor(*FindFileFormat(c.id), "demo.c"), c.name);
}

// One export after another without OUT never replaces the file of another format.
TEST(FileFormatsTest, NoTwoFormatsShareADefaultName) {
  std::set<std::string> names;
  for (const FileFormat& format : FileFormats()) {
    EXPECT_TRUE(names.insert(StoredNameFor(format, "demo.c")).second)
        << format.Id << " writes " << StoredNameFor(format, "demo.c") << " as another does";
  }
}

// The options every row names are rows of the table of options; a choice's default is its
// first value, and each option sets only what its values say.
TEST(FileFormatsTest, EveryOptionARowNamesIsInTheTableOfOptions) {
  for (const FileFormat& format : FileFormats()) {
    for (std::string_view name : format.Options)
      EXPECT_NE(FindExportOption(name), nullptr) << format.Id << " names " << name;
    const std::vector<const ExportOption*> options = OptionsOf(format);
    const bool choosesChars = std::any_of(options.begin(), options.end(), [](auto* option) {
      return option->Kind == OptionKind::Characters;
    });
    EXPECT_EQ(choosesChars, format.ChoosesChars) << format.Id;
    EXPECT_TRUE(format.Writes) << format.Id;
    EXPECT_EQ(format.Reads, format.Id == "bmp") << "only the BMP sheet is read back";
  }
  for (const ExportOption& option : ExportOptions()) {
    EXPECT_EQ(FindExportOption(option.Name), &option);
    EXPECT_TRUE(option.Usage.starts_with("[--" + std::string(option.Name))) << option.Name;
    if (option.Kind != OptionKind::Choice) continue;
    ASSERT_FALSE(option.Choices.empty()) << option.Name;
    EXPECT_EQ(option.Default, option.Choices.front().Value) << option.Name;
    for (const OptionChoice& choice : option.Choices) {
      FormatOptions options;
      EXPECT_TRUE(option.Apply(choice.Value, options)) << option.Name << " " << choice.Value;
    }
    FormatOptions options;
    EXPECT_FALSE(option.Apply("sideways", options)) << option.Name;
  }
}

// The options of each format, the window's among them: LVGL its version, raw bitmaps their
// walk, the libraries' formats a choice of characters; every format but BDF and the sheet takes
// a time stamp on the command line (the window's is the Export menu's "Time stamp in exports");
// the command line's tag and spacing are for every format and never the window's.
TEST(FileFormatsTest, EachFormatTakesItsOwnOptions) {
  const auto names = [](const std::vector<const ExportOption*>& options) {
    std::vector<std::string_view> list;
    for (const ExportOption* option : options) list.push_back(option->Name);
    return list;
  };
  using Names = std::vector<std::string_view>;
  const struct {
    const char* id;
    Names window;
  } cases[] = {
      {"c", {}},
      {"bdf", {}},
      {"bmp", {}},
      {"gfx", {"chars"}},
      {"u8g2", {"chars"}},
      {"lvgl", {"chars", "lvgl"}},
      {"raw", {"chars", "scan", "bit-order", "crop"}},
  };
  for (const auto& c : cases) {
    const FileFormat& format = *FindFileFormat(c.id);
    EXPECT_EQ(names(WindowOptionsOf(format)), c.window) << c.id;
    Names all = names(OptionsOf(format));
    for (const char* common : {"tag", "pitch", "gap", "space"})
      EXPECT_NE(std::find(all.begin(), all.end(), common), all.end()) << c.id << " " << common;
    const bool stamped = c.id != std::string_view("bdf") && c.id != std::string_view("bmp");
    EXPECT_EQ(std::find(all.begin(), all.end(), "no-timestamp") != all.end(), stamped) << c.id;
  }
}

struct ValuesCase {
  const char* name;
  const char* format;
  OptionValues values;
  FormatOptions expected;
  const char* refusal;  // a part of the refusal; nullptr when the values are taken
};
void PrintTo(const ValuesCase& c, std::ostream* os) { *os << c.name; }

FormatOptions Raw(RawScan scan, BitOrder order, RawCrop crop) {
  FormatOptions options;
  options.Raw = {scan, order, crop};
  return options;
}
FormatOptions Lvgl8() {
  FormatOptions options;
  options.LvglVersion = 8;
  return options;
}
FormatOptions Chars(std::vector<CharRange> ranges) {
  FormatOptions options;
  options.Chars = std::move(ranges);
  return options;
}

class OptionValuesTest : public ::testing::TestWithParam<ValuesCase> {};

// The window's values become the options the command line's flags give; an option the
// format does not take is left alone, and a value that does not read is refused by name.
TEST_P(OptionValuesTest, ValuesBecomeTheFormatsOptions) {
  const ValuesCase& c = GetParam();
  FormatOptions options;
  const std::optional<std::string> refusal =
      ApplyOptionValues(*FindFileFormat(c.format), c.values, options);
  if (c.refusal != nullptr) {
    ASSERT_TRUE(refusal.has_value());
    EXPECT_NE(refusal->find(c.refusal), std::string::npos) << *refusal;
    return;
  }
  ASSERT_FALSE(refusal.has_value()) << *refusal;
  EXPECT_EQ(options.LvglVersion, c.expected.LvglVersion);
  EXPECT_EQ(options.Raw, c.expected.Raw);
  ASSERT_EQ(options.Chars.size(), c.expected.Chars.size());
  for (std::size_t i = 0; i < options.Chars.size(); ++i) {
    EXPECT_EQ(options.Chars[i].First, c.expected.Chars[i].First);
    EXPECT_EQ(options.Chars[i].Last, c.expected.Chars[i].Last);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Values, OptionValuesTest,
    ::testing::Values(
        ValuesCase{"NoneAreTheDefaults", "raw", {}, {}, nullptr},
        ValuesCase{"Lvgl8", "lvgl", {{"lvgl", "8"}}, Lvgl8(), nullptr},
        ValuesCase{"RawWalk",
                   "raw",
                   {{"scan", "columns"}, {"bit-order", "lsb"}, {"crop", "cell"}},
                   Raw(RawScan::ColumnPages, BitOrder::LsbFirst, RawCrop::Cell),
                   nullptr},
        ValuesCase{
            "ARangeOfCharacters", "gfx", {{"chars", "0x20-0x7E"}}, Chars({{0x20, 0x7E}}), nullptr},
        ValuesCase{"AnEmptyListIsEveryCharacter", "gfx", {{"chars", "  "}}, {}, nullptr},
        ValuesCase{"NotTheFormatsOption", "gfx", {{"lvgl", "8"}, {"scan", "columns"}}, {}, nullptr},
        ValuesCase{"TheCSourceTakesNoList", "c", {{"chars", "0x20-0x7E"}}, {}, nullptr},
        ValuesCase{"AListThatDoesNotRead", "u8g2", {{"chars", "0x7E-0x20"}}, {}, "Characters:"},
        ValuesCase{"AValueNotOffered", "lvgl", {{"lvgl", "7"}}, {}, "LVGL version: '7'"}),
    [](const auto& test) { return std::string(test.param.name); });

// A font beyond a format's depths or glyph size is refused with both named.
TEST(FileFormatsTest, CapacityRefusesDepthsAndSizesBeyondTheFormat) {
  const FileFormat& gfx = *FindFileFormat("gfx");
  const FileFormat& bmp = *FindFileFormat("bmp");
  EXPECT_FALSE(CapacityRefusal(gfx, {1, 32, 32}).has_value());
  EXPECT_FALSE(CapacityRefusal(gfx, {1, 255, 255}).has_value());
  EXPECT_EQ(CapacityRefusal(gfx, {4, 8, 8}), "Adafruit GFX font holds no glyphs of 4 bits a pixel");
  EXPECT_EQ(CapacityRefusal(bmp, {1, 40, 12}),
            "BMP glyph sheet holds glyphs of at most 32 x 32 pixels, and this font's are 40 x 12");
  for (const FileFormat& format : FileFormats())
    EXPECT_FALSE(CapacityRefusal(format, {1, 32, 32}).has_value()) << format.Id << " holds today's";
}

// The writers' advice names the command line's flag; the window names its own box.
TEST(FileFormatsTest, RefusalsInTheWindowsWordsNameNoFlag) {
  EXPECT_EQ(RefusalInWindowWords("this one has 300; choose fewer with --chars"),
            "this one has 300; choose fewer in the Characters box of the export's options");
  EXPECT_EQ(RefusalInWindowWords("the font has no characters to export"),
            "the font has no characters to export");
}

// The help of every option holds its lines and, for an option with a default, names it.
TEST(FileFormatsTest, TheOptionsHelpHoldsEachOptionWithItsDefault) {
  const std::string help = ExportOptionsHelp();
  for (const ExportOption& option : ExportOptions()) {
    const std::string lines(option.Help.substr(0, option.Help.size() - 1));
    EXPECT_NE(help.find(lines), std::string::npos) << option.Name;
    if (!option.Default.empty()) {
      EXPECT_NE(help.find("(" + std::string(option.Default) + " unless given)"), std::string::npos)
          << option.Name;
    }
  }
  EXPECT_NE(help.find("--lvgl 9|8       the LVGL version the lvgl format is for (9 unless "
                      "given)\n"),
            std::string::npos)
      << "as the help has always said it";
}

}  // namespace
}  // namespace tobrin
