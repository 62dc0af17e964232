// tobrin-cli add FONT.tbrn --family NAME|--file PATH [--face N] --size POINTS|--px PIXELS
//                --chars LIST [--chars-from FILE] [--replace] [-o OUT.tbrn]

#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "cli/font_session.h"
#include "cli/unicode_support.h"
#include "font/font_file.h"
#include "font/unicode_font_file.h"
#include "import/unicode_import.h"

namespace tobrin::cli {
namespace {

// AnswerCommonOptions writes this text out as it stands for --help, so it has to end with its own
// line break.
constexpr std::string_view kHelp =
    "usage: tobrin-cli add FONT.tbrn|- --family NAME|--file PATH [--face N]\n"
    "                      --size POINTS|--px PIXELS\n"
    "                      --chars LIST|--symbols TEXT|--chars-from FILE... [--replace]\n"
    "                      [-o OUT.tbrn|-]\n"
    "\n"
    "Draws the chosen characters of a second face (an icon or symbol font, a face of another\n"
    "script) into the Unicode font FONT.tbrn at its cell size, the face's baseline on the\n"
    "font's. Ink beyond the cell is cut off. Characters the font has stay as they are unless\n"
    "--replace is given; characters the face lacks are listed.\n"
    "\n"
    "      --chars LIST, --symbols TEXT, --chars-from FILE, --family, --file, --face,\n"
    "      --size, --px, --bold, --italic\n"
    "                       as for import\n"
    "      --replace        draw the characters the font already has again\n"
    "  -o, --output FILE    write the font there instead of over FONT.tbrn\n"
    "  -h, --help           show this help and exit\n"
    "  -V, --version        show the version and exit\n";

// Names at most ten characters and counts the rest, which keeps a note about thousands of them to
// one line: 13 codes give ten names and " and 3 more", exactly ten give no tail.
std::string CodeList(const std::vector<char32_t>& codes) {
  std::string text;
  for (std::size_t i = 0; i < codes.size() && i < 10; ++i)
    text += (i > 0 ? ", " : "") + CodePointName(codes[i]);
  if (codes.size() > 10) text += " and " + std::to_string(codes.size() - 10) + " more";
  return text;
}

}  // namespace

// Everything that can be refused is tried first: the command line, the characters, the font, then
// the face. Each step returns its own exit code, so a failure before the save leaves the output
// file untouched.
int RunAddCommand(int argc, char** argv) {
  std::vector<OptionRow> rows(std::begin(kFaceAndCharacterOptions),
                              std::end(kFaceAndCharacterOptions));
  // The shared rows are copied into a vector so that the two options specific to this command can
  // follow them. Both must be in place before ReadCommandLine gets the table.
  rows.push_back({"replace", 0, false});
  rows.push_back({"output", 'o', true, "a file name"});
  const CommandLine line = ReadCommandLine(argc, argv, rows);
  // Asked before the operands are counted, so that "add --help" is answered without a font file.
  if (auto answered = AnswerCommonOptions(line, kHelp)) return *answered;
  if (line.operands.size() != 1) return UsageError("add takes one font file");
  const std::string& fontPath = line.operands[0];
  // Without -o the font is written back where it came from: over its own file, or to standard
  // output when it was read from standard input.
  std::string outPath = fontPath;
  // The loop runs to the end, so the last of several -o options decides.
  for (const GivenOption& option : line.options)
    if (option.name == "output") outPath = option.value;
  if (outPath.empty()) return UsageError("-o needs a file name");
  std::vector<char32_t> codes;
  // Comes before the characters and the font are read, since FONT.tbrn and --chars-from may each
  // be given as "-" and the bytes of a pipe can be taken only once.
  if (auto failed = CheckStandardInput(line, line.operands)) return *failed;
  if (auto failed = ReadChosenCharacters(line, codes)) return *failed;

  FontSession codePageFont;
  if (auto failed = ReadAnyFontOrReport(fontPath, codePageFont.Session())) return *failed;
  // ReadAnyFontOrReport accepts both kinds of font, so the kind is told apart here: a null pointer
  // means a font of one code page.
  const UnicodeFont* read = codePageFont.Session().HeldUnicodeFont();
  if (read == nullptr) {
    return Failure(InputName(fontPath),
                   "a font of one code page takes no other characters; make it a "
                   "Unicode font first with 'tobrin-cli convert --unicode'");
  }
  // The session gives out its font as const, so the characters are added to a copy, and that copy
  // is what gets saved.
  UnicodeFont font = *read;
  ChosenFace face;
  if (auto failed = OpenChosenFace(line, "add", face)) return *failed;

  const AddedCharacters added = AddCharacters(font, *face.Renderer, codes, line.Has("replace"));
  // The name passed on is the one the font already holds, not one made from outPath. The report
  // follows only after the save has succeeded.
  if (auto failed = SaveUnicodeFontOrReport(font, outPath, TextOf(font.OutFileName)))
    return *failed;
  // Standard output holds the font; the report goes with the notes.
  std::ostream& report = outPath == kStandardStream ? std::cerr : std::cout;
  report << "Added " << added.Added << (added.Added == 1 ? " character" : " characters")
         << ", replaced " << added.Replaced << "; the font has " << font.Size() << '\n';
  // The warning an import of the same characters gives.
  if (added.LimitWarning) std::cerr << *added.LimitWarning << '\n';
  // A run in which every chosen character was kept still saves the font and ends here with a note,
  // not an error.
  if (!added.Kept.empty()) {
    const bool one = added.Kept.size() == 1;
    std::cerr << "Note: " << added.Kept.size()
              << (one ? " character the font has was kept" : " characters the font has were kept")
              << " (give --replace to draw " << (one ? "it" : "them")
              << " again): " << CodeList(added.Kept) << '\n';
  }
  if (!added.Clipped.empty()) {
    std::cerr << "Warning: " << added.Clipped.size()
              << (added.Clipped.size() == 1 ? " character" : " characters")
              << " lost ink beyond the font's cell: " << CodeList(added.Clipped) << '\n';
  }
  if (const auto warning = MissingCharactersWarning(added.Missing, "not added")) {
    std::cerr << *warning << '\n';
  }
  // Kept, clipped and missing characters do not change the exit code; a script learns of them only
  // from standard error.
  return kExitOk;
}

}  // namespace tobrin::cli
