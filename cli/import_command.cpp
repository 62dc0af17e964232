// tobrin-cli import --family NAME --size POINTS|--px PIXELS [--bold] [--italic] [--underline]
//                   [--strikeout] [--charset N] -o FONT.tbrn
// tobrin-cli import --file PATH [--face N] --size POINTS|--px PIXELS [--underline] [--strikeout]
//                   [--charset N] -o FONT.tbrn

#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "cli/cli_support.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/face_options.h"
#include "cli/font_session.h"
#include "cli/printable_text.h"
#include "font/code_pages.h"
#include "session/import_commands.h"

namespace tobrin::cli {
namespace {

constexpr std::string_view kHelp =
    "usage: tobrin-cli import --family NAME --size POINTS|--px PIXELS [--bold] [--italic]\n"
    "                         [--underline] [--strikeout] [--charset N] -o FONT.tbrn|-\n"
    "       tobrin-cli import --file PATH [--face N] --size POINTS|--px PIXELS [--underline]\n"
    "                         [--strikeout] [--charset N] -o FONT.tbrn|-\n"
    "\n"
    "Draws an installed font, or a face of a font file, into the 256 glyphs and saves them as\n"
    "FONT.tbrn, the file that Import font... (Import font file...) and Save file... in the\n"
    "window write for the same choice. A code whose character the face lacks stays empty.\n"
    "With --chars LIST, --symbols TEXT or --chars-from FILE it draws those Unicode characters\n"
    "into a Unicode font instead ('tobrin-cli import --chars - --help' tells more).\n"
    "\n"
    "      --family NAME    the installed family, in any case (fc-list shows them)\n"
    "      --file PATH      a TrueType, OpenType, PCF (also .pcf.gz), BDF, FON/FNT or OTB file\n"
    "      --face N         the face of the file, from 0 (a collection has several); default 0\n"
    "      --size POINTS    the size in points; a bitmap family takes its nearest size\n"
    "      --px PIXELS      the size in pixels per em instead: FreeType's pixel size, the em\n"
    "                       square drawn PIXELS high (12 points are 16 pixels)\n"
    "      --bold, --italic, --underline, --strikeout  the style; a file's face has its own\n"
    "                       bold and italic\n"
    "      --charset N      the script of codes 128..255: 0 Western, 204 Cyrillic, ...\n"
    "  -o, --output FILE    the .tbrn file to write; '-' writes it to standard output\n"
    "  -h, --help           show this help and exit\n"
    "  -V, --version        show the version and exit\n";

// The fields are the long name, the short letter (0 for none) and whether a value follows. A new
// face option needs a row here as well as a branch in ReadFaceOption, which gets the names that
// RunImportCommand does not match itself.
constexpr OptionRow kOptions[] = {
    {"family", 0, true},     {"size", 0, true},       {"bold", 0, false},   {"italic", 0, false},
    {"underline", 0, false}, {"strikeout", 0, false}, {"charset", 0, true}, {"output", 'o', true},
    {"file", 0, true},       {"face", 0, true},       {"px", 0, true},
};

}  // namespace

// Reads the options, opens the face, draws it on a fresh session and saves the result, ending at
// the first step that returns an exit code. Saving comes after drawing, so a wrong option or a
// face that cannot be drawn ends the command before the output is reached.
int RunImportCommand(int argc, char** argv) {
  UseCommandHelp(kHelp);
  // This has to come before the parsing: the options that choose characters have no row in
  // kOptions and would be reported as unknown. The other command gets the untouched arguments and
  // reads them itself.
  if (AsksForUnicodeImport(argc, argv)) return RunUnicodeImportCommand(argc, argv);
  const CommandLine line = ReadCommandLine(argc, argv, kOptions);
  // Tested ahead of AnswerCommonOptions so that an unknown option gets the same wording as a stray
  // operand below.
  if (line.problem == LineProblem::UnknownOption)
    return UsageError("unknown argument '" + line.problemArgument + "'");
  if (auto answered = AnswerCommonOptions(line, kHelp)) return *answered;
  if (!line.operands.empty()) return UsageError("unknown argument '" + line.operands[0] + "'");

  FaceRequest face;
  FontChoice effects;  // underline, strike-out and script
  std::optional<std::string> outPath;
  // The last branch hands the option to ReadFaceOption and tests the answer in one go: an empty
  // result lets the loop go on, a code ends the command. Options given twice keep their last
  // value.
  for (const GivenOption& option : line.options) {
    if (option.name == "charset") {
      const std::optional<int> charset = ParseInt(option.value);
      // A number alone is not enough, it must also belong to a script that FindScript knows: 204
      // passes, while a number without a script is refused before it reaches the font choice.
      if (!charset || FindScript(*charset) == nullptr) {
        return UsageError("--charset takes the number of a known script, e.g. 0 or 204");
      }
      effects.Charset = *charset;
    } else if (option.name == "output") {
      outPath = option.value;
    } else if (option.name == "underline") {
      effects.Underline = true;
    } else if (option.name == "strikeout") {
      effects.StrikeOut = true;
    } else if (auto failed = ReadFaceOption(option, face)) {
      return *failed;
    }
  }
  // The combination can be judged only after the loop, since options come in any order: --face 1
  // may stand before its --file.
  if (auto failed = CheckFaceRequest(face, "import")) return *failed;
  if (!outPath || outPath->empty()) return UsageError("import needs -o FONT.tbrn");
  SettledFace settled;
  // The renderer is dereferenced below without a test, so the command must not go on after a
  // failure here.
  if (auto failed = SettleFace(face, effects, settled)) return *failed;

  // The window's import on a session of its own, as a new window runs it.
  FontSession font;
  // Takes settled.Choice rather than the typed options, because it carries the family as
  // installed, or the file's own family and style.
  const ImportOutcome imported = ImportDrawnFont(font.Session(), settled.Choice, *settled.Renderer);
  if (!imported.imported) {
    std::cerr << "tobrin-cli: " << PrintableText(imported.error) << "\n";
    return kExitFailure;
  }
  // The notes follow only once the font is saved. They go to standard error, which keeps them out
  // of a font written to standard output with -o -, and they leave the exit status at 0.
  if (auto failed = SaveFontOrReport(font.Session(), *outPath)) return *failed;
  // The window says the same in a message box.
  for (const std::string& note : imported.notes) std::cerr << PrintableText(note) << '\n';
  return kExitOk;
}

}  // namespace tobrin::cli
