// tobrin-cli import --family NAME|--file PATH [--face N] --size POINTS|--px PIXELS [--bold]
//                   [--italic] --chars LIST|--symbols TEXT|--chars-from FILE -o FONT.tbrn
// The import of chosen Unicode characters; import_command.cpp hands over when --chars,
// --symbols or --chars-from is given.

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "cli/printable_text.h"
#include "cli/unicode_support.h"
#include "font/unicode_font_file.h"
#include "import/unicode_import.h"

namespace tobrin::cli {
namespace {

// One text serves both UseCommandHelp and the answer to a help request, so options added to the
// rows below have to be described here by hand.
constexpr std::string_view kHelp =
    "usage: tobrin-cli import --family NAME|--file PATH [--face N] --size POINTS|--px PIXELS\n"
    "                         [--bold] [--italic] --chars LIST|--symbols TEXT|--chars-from "
    "FILE...\n"
    "                         -o FONT.tbrn|-\n"
    "\n"
    "Draws the chosen Unicode characters of an installed font, or of a face of a font file,\n"
    "into a Unicode font and saves it as FONT.tbrn. Characters the face lacks are left out and\n"
    "listed in a warning.\n"
    "\n"
    "      --chars LIST     characters separated by commas: numbers U+XXXX, 0xXX or decimal,\n"
    "                       ranges of them (U+0030-U+0039, 0x30-0x39, 48-57), Unicode block\n"
    "                       names (\"Basic Latin,Cyrillic\") and code pages (cp1252, cp1251,\n"
    "                       ..., or by script: Western, Greek, ...), in any case; the start\n"
    "                       of a name does when only one name starts so (\"arrows\")\n"
    "      --symbols TEXT   the characters of the UTF-8 TEXT (\"0123456789:\")\n"
    "      --chars-from FILE  the characters of a UTF-8 text file, '-' standard input (a\n"
    "                       byte-order mark is no character); these three may be given\n"
    "                       together and more than once: their characters all\n"
    "      --family NAME    the installed family, in any case (fc-list shows them)\n"
    "      --file PATH      a TrueType, OpenType, PCF, BDF, FON/FNT or OTB file\n"
    "      --face N         the face of the file, from 0; default 0\n"
    "      --size POINTS    the size in points; a bitmap family takes its nearest size\n"
    "      --px PIXELS      the size in pixels per em instead: FreeType's pixel size, the em\n"
    "                       square drawn PIXELS high (12 points are 16 pixels)\n"
    "      --bold, --italic the style of a family\n"
    "  -o, --output FILE    the .tbrn file to write; '-' writes it to standard output\n"
    "  -h, --help           show this help and exit\n"
    "  -V, --version        show the version and exit\n";

// Copies the shared face and character rows and appends the one row this command adds. The copy is
// needed because the shared table is a constant array that other commands can use without an
// output option.
std::vector<OptionRow> Options() {
  std::vector<OptionRow> rows(std::begin(kFaceAndCharacterOptions),
                              std::end(kFaceAndCharacterOptions));
  rows.push_back({"output", 'o', true, "a file name"});
  return rows;
}

}  // namespace

// Scans the raw arguments before any option table is applied, since the answer decides which
// command's table reads them. The scan starts after argv[0] and ends at "--", so operands that
// merely look like these options do not count.
bool AsksForUnicodeImport(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--") break;
    for (const std::string_view name : {"--chars", "--chars-from", "--symbols"}) {
      // Accepts both "--chars LIST" and "--chars=LIST". The index is in range because an argument
      // that starts with the name without equalling it is longer than the name.
      // "--chars-from=a.txt" fails against "--chars", having '-' at that place, and matches its
      // own entry instead.
      if (arg == name || (arg.starts_with(name) && arg[name.size()] == '=')) return true;
    }
  }
  return false;
}

// Goes from the cheap checks to the costly ones: the command line, the characters, the output
// name, then the face, the drawing and the saving. Each helper that fails hands back an exit code,
// which ends the command at once, so nothing is written unless all earlier steps succeeded.
int RunUnicodeImportCommand(int argc, char** argv) {
  UseCommandHelp(kHelp);
  const std::vector<OptionRow> rows = Options();
  const CommandLine line = ReadCommandLine(argc, argv, rows);
  // Comes before the checks below, so a help or version request is answered even when required
  // options are absent.
  if (auto answered = AnswerCommonOptions(line, kHelp)) return *answered;
  if (!line.operands.empty()) return UsageError("unknown argument '" + line.operands[0] + "'");
  std::string outPath;
  // When --output is given several times, the last one wins.
  for (const GivenOption& option : line.options)
    if (option.name == "output") outPath = option.value;
  std::vector<char32_t> codes;
  if (auto failed = ReadChosenCharacters(line, codes)) return *failed;
  // Catches an absent option and an empty value alike, before a renderer is opened.
  if (outPath.empty()) return UsageError("import needs -o FONT.tbrn");
  ChosenFace face;
  if (auto failed = OpenChosenFace(line, "import", face)) return *failed;

  UnicodeFont font;
  std::vector<std::string> notes;
  const std::string outputName =
      ImportDrawnUnicodeFont(font, face.Choice, *face.Renderer, codes, nullptr, &notes);
  // The list of codes cannot be empty here, because ReadChosenCharacters refuses that, so an empty
  // font means the face lacks every chosen character. Returning now keeps an empty font from being
  // saved.
  if (font.Size() == 0) {
    std::cerr << "tobrin-cli: the face has none of the " << codes.size() << " chosen characters\n";
    return kExitFailure;
  }
  // The notes follow only after a successful save, and they go to standard error, so with "-o -"
  // they do not mix with the font on standard output.
  if (auto failed = SaveUnicodeFontOrReport(font, outPath, outputName)) return *failed;
  // What the code-page import says of the same face: a strike's size, ink lost at the limit;
  // then the characters left out.
  for (const std::string& note : notes) std::cerr << PrintableText(note) << '\n';
  return kExitOk;
}

}  // namespace tobrin::cli
