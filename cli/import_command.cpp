// tobrin-cli import --family NAME --size POINTS [--bold] [--italic] [--underline]
//                   [--strikeout] [--charset N] -o FONT.tbrn
// tobrin-cli import --file PATH [--face N] --size POINTS [--underline] [--strikeout]
//                   [--charset N] -o FONT.tbrn

#include <algorithm>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_support.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/printable_text.h"
#include "font/code_pages.h"
#include "font/font_file.h"
#include "main_futil/import_core/font_import.h"
#include "platform/text_render/font_file_faces.h"
#include "platform/text_render/font_matcher.h"

namespace tobrin::cli {
namespace {

constexpr std::string_view kHelp =
    "usage: tobrin-cli import --family NAME --size POINTS [--bold] [--italic] [--underline]\n"
    "                         [--strikeout] [--charset N] -o FONT.tbrn|-\n"
    "       tobrin-cli import --file PATH [--face N] --size POINTS [--underline]\n"
    "                         [--strikeout] [--charset N] -o FONT.tbrn|-\n"
    "\n"
    "Draws an installed font, or a face of a font file, into the 256 glyphs and saves them as\n"
    "FONT.tbrn, the file that Import font... (Import font file...) and Save file... in the\n"
    "window write for the same choice.\n"
    "With --chars LIST or --chars-from FILE it draws those Unicode characters into a Unicode\n"
    "font instead ('tobrin-cli import --chars - --help' tells more).\n"
    "\n"
    "      --family NAME    the installed family, in any case (fc-list shows them)\n"
    "      --file PATH      a TrueType, OpenType, PCF (also .pcf.gz), BDF, FON/FNT or OTB file\n"
    "      --face N         the face of the file, from 0 (a collection has several); default 0\n"
    "      --size POINTS    the size in points; a bitmap family takes its nearest size\n"
    "      --bold, --italic, --underline, --strikeout  the style; a file's face has its own\n"
    "                       bold and italic\n"
    "      --charset N      the script of codes 128..255: 0 Western, 204 Cyrillic, ...\n"
    "  -o, --output FILE    the .tbrn file to write; '-' writes it to standard output\n"
    "  -h, --help           show this help and exit\n"
    "  -V, --version        show the version and exit\n";

constexpr OptionRow kOptions[] = {
    {"family", 0, true},     {"size", 0, true},       {"bold", 0, false},   {"italic", 0, false},
    {"underline", 0, false}, {"strikeout", 0, false}, {"charset", 0, true}, {"output", 'o', true},
    {"file", 0, true},       {"face", 0, true},
};

// The imported font to its file, or to standard output for "-".
std::optional<int> WriteFont(FontDocument& doc, const std::string& outPath,
                             const std::string& outputName) {
  StoreText(doc.OutFileName, outputName);
  return WriteOutputOrReport(outPath, SerializeFontFile(doc));
}

// The file's face drawn as the window's Import font file... draws it: its own family and
// style, the size, effects and script of `choice`.
int ImportFile(const std::string& path, int faceIndex, const FontChoice& choice,
               const std::string& outPath) {
  std::string error;
  auto doc = std::make_unique<FontDocument>();
  std::vector<std::string> notes;
  const std::optional<std::string> outputName =
      ImportFaceOfFile(*doc, path, faceIndex, choice, &error, &notes);
  if (!outputName) {
    std::cerr << "tobrin-cli: " << PrintableText(error) << "\n";
    return kExitFailure;
  }
  if (auto failed = WriteFont(*doc, outPath, *outputName)) return *failed;
  for (const std::string& note : notes) std::cerr << PrintableText(note) << '\n';
  return kExitOk;
}

}  // namespace

int RunImportCommand(int argc, char** argv) {
  UseCommandHelp(kHelp);
  if (AsksForUnicodeImport(argc, argv)) return RunUnicodeImportCommand(argc, argv);
  const CommandLine line = ReadCommandLine(argc, argv, kOptions);
  if (line.problem == LineProblem::UnknownOption)
    return UsageError("unknown argument '" + line.problemArgument + "'");
  if (auto answered = AnswerCommonOptions(line, kHelp)) return *answered;
  if (!line.operands.empty()) return UsageError("unknown argument '" + line.operands[0] + "'");

  FontChoice choice;
  std::optional<std::string> family;
  std::optional<int> size;
  std::optional<std::string> outPath;
  std::optional<std::string> file;
  std::optional<int> face;
  for (const GivenOption& option : line.options) {
    if (option.name == "family") {
      family = option.value;
    } else if (option.name == "size") {
      size = ParseInt(option.value);
      if (!size || *size < kMinPointSize || *size > kMaxPointSize) {
        return UsageError("--size takes a whole number of points from " +
                          std::to_string(kMinPointSize) + " to " + std::to_string(kMaxPointSize));
      }
    } else if (option.name == "charset") {
      const std::optional<int> charset = ParseInt(option.value);
      if (!charset || FindScript(*charset) == nullptr) {
        return UsageError("--charset takes the number of a known script, e.g. 0 or 204");
      }
      choice.Charset = *charset;
    } else if (option.name == "file") {
      file = option.value;
    } else if (option.name == "face") {
      face = ParseInt(option.value);
      if (!face || *face < 0) return UsageError("--face takes the number of a face, from 0");
    } else if (option.name == "output") {
      outPath = option.value;
    } else if (option.name == "bold") {
      choice.Bold = true;
    } else if (option.name == "italic") {
      choice.Italic = true;
    } else if (option.name == "underline") {
      choice.Underline = true;
    } else if (option.name == "strikeout") {
      choice.StrikeOut = true;
    }
  }
  if (family && file) return UsageError("import takes --family or --file, not both");
  if (face && !file) return UsageError("--face chooses a face of --file");
  if (file && (choice.Bold || choice.Italic)) {
    return UsageError("--bold and --italic choose a family's face; a file's face has its own");
  }
  if (file && file->empty()) return UsageError("--file needs the path of a font file");
  if (!file && (!family || family->empty())) return UsageError("import needs --family or --file");
  if (!size) return UsageError("import needs --size");
  if (!outPath || outPath->empty()) return UsageError("import needs -o FONT.tbrn");
  if (file) {
    choice.PointSize = *size;
    return ImportFile(*file, face.value_or(0), choice, *outPath);
  }

  // The face name is stored as the installed family spells it, whatever case was typed.
  const std::optional<std::string> installed = InstalledFamily(*family);
  if (!installed) {
    std::cerr << "tobrin-cli: Font family \"" << *family << "\" is not installed\n";
    return kExitFailure;
  }
  choice.Family = *installed;
  choice.PointSize = *size;

  auto doc = std::make_unique<FontDocument>();
  std::string error;
  std::vector<std::string> notes;
  const std::optional<std::string> outputName = ImportFont(*doc, choice, &error, &notes);
  if (!outputName) {
    std::cerr << "tobrin-cli: " << PrintableText(error) << "\n";
    return kExitFailure;
  }
  if (auto failed = WriteFont(*doc, *outPath, *outputName)) return *failed;
  // The window says the same in a message box.
  for (const std::string& note : notes) std::cerr << PrintableText(note) << '\n';
  return kExitOk;
}

}  // namespace tobrin::cli
