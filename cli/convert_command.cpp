// tobrin-cli convert --unicode FONT.tbrn -o OUT.tbrn

#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "cli/font_session.h"
#include "font/font_file.h"
#include "font/unicode_font_file.h"
#include "import/unicode_import.h"

namespace tobrin::cli {
namespace {

// Turns one code-page font into a Unicode font and writes it to a file or standard output. The
// arguments are checked before the font is read, and the conversion fills a new font in memory
// that is saved last, so a usage or read error ends the command with its exit code before any
// output is written.
constexpr std::string_view kHelp =
    "usage: tobrin-cli convert --unicode FONT.tbrn|- -o OUT.tbrn|-\n"
    "\n"
    "Turns a font of one code page into a Unicode font with the same glyphs at their\n"
    "characters: codes 32 to 255 through the font's code page; a code the code page leaves\n"
    "undefined goes to U+F000 + code when its cell has ink. Cell, names and settings stay.\n"
    "\n"
    "      --unicode        make a Unicode font (the one conversion there is)\n"
    "  -o, --output FILE    the .tbrn file to write; '-' writes it to standard output\n"
    "  -h, --help           show this help and exit\n"
    "  -V, --version        show the version and exit\n";

constexpr OptionRow kOptions[] = {
    {"unicode", 0, false},
    {"output", 'o', true, "a file name"},
};

}  // namespace

int RunConvertCommand(int argc, char** argv) {
  const CommandLine line = ReadCommandLine(argc, argv, kOptions);
  // Comes before the checks below, so "convert --help" is not refused for lacking --unicode.
  if (auto answered = AnswerCommonOptions(line, kHelp)) return *answered;
  if (!line.Has("unicode")) return UsageError("convert needs --unicode");
  // "-" counts as an operand too. Exactly one must be left, since operands[0] is read below
  // without another check.
  if (line.operands.size() != 1) return UsageError("convert takes one font file");
  std::string outPath;
  // The last one wins: "-o a.tbrn -o b.tbrn" writes only b.tbrn.
  for (const GivenOption& option : line.options)
    if (option.name == "output") outPath = option.value;
  // A missing -o and an empty "--output=" both end here.
  if (outPath.empty()) return UsageError("convert needs -o OUT.tbrn");

  const std::string& fontPath = line.operands[0];
  FontSession codePageFont;
  if (auto failed = ReadFontOrReport(codePageFont.Session(), fontPath)) return *failed;
  UnicodeFont font;
  ConvertToUnicodeFont(codePageFont.Document(), font);
  if (auto failed = SaveUnicodeFontOrReport(font, outPath, TextOf(font.OutFileName)))
    return *failed;
  // Standard output holds the font; the report goes to the error stream then.
  (outPath == kStandardStream ? std::cerr : std::cout)
      << "Converted " << font.Size() << " characters\n";
  return kExitOk;
}

}  // namespace tobrin::cli
