// tobrin-cli export [--format ID] [--chars LIST] [--tag HEX|auto] [--no-timestamp]
//                   [--pitch P] [--gap N] [--space N] FONT.tbrn [OUT.c|OUT.bmp|OUT.bdf|-]
// tobrin-cli export [...] -d DIR FONT.tbrn...

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_support.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/export_clashes.h"
#include "cli/face_options.h"
#include "cli/font_session.h"
#include "cli/printable_text.h"
#include "cli/unicode_support.h"
#include "export/bdf_writer.h"
#include "export/c_source_writer.h"
#include "export/export_stamp.h"
#include "export/file_formats.h"
#include "font/char_list.h"
#include "font/file_names.h"
#include "font/unicode_font_file.h"
#include "session/file_commands.h"
#include "session/stream_commands.h"

namespace tobrin::cli {
namespace {

// Up to the options of the table of formats.
constexpr std::string_view kHelpHead =
    "usage: tobrin-cli export [OPTIONS] FONT.tbrn|- [OUT.c|OUT.bmp|OUT.bdf|-]\n"
    "       tobrin-cli export [OPTIONS] -d DIR FONT.tbrn...\n"
    "       tobrin-cli export [OPTIONS] --family NAME|--file PATH [--face N]\n"
    "                         --size POINTS|--px PIXELS [--bold] [--italic] [--chars LIST...]\n"
    "                         [-o OUT|-|-d DIR]\n"
    "\n"
    "Writes a font as C source with proportional-font tables (GUI_FONT_PROP, GUI_CHARINFO and\n"
    "one bit-pattern array per glyph), or in the format that --format or OUT's extension\n"
    "chooses (the formats are below). Without OUT.c the output name stored in the font is\n"
    "written in the current folder; OUT '-' writes to standard output, FONT.tbrn '-' reads\n"
    "the font from standard input.\n"
    "An OUT.c ending in \".bmp\" instead gets the 256 glyphs as a 16 x 16 sheet, a 1-bit BMP;\n"
    "one ending in \".bdf\" gets a BDF 2.1 bitmap font with the code page's characters.\n"
    "With --family or --file it imports the face as 'tobrin-cli import' does (with --chars,\n"
    "--symbols or --chars-from a Unicode font of those characters) and exports that font in\n"
    "one step, with no .tbrn file between: the same bytes as import, then export.\n"
    "\n"
    "  -o, --output OUT     the file to write, in place of the OUT operand\n"
    "  -d, --directory DIR  write each FONT.tbrn given into DIR under its stored output name\n"
    "      --format ID      the output's format (below) instead of the one OUT's extension\n"
    "                       chooses; without OUT, the stored name takes its extension,\n"
    "                       after \"_ID\" for the formats that share one (font_gfx.h)\n"
    "      --family, --file, --face, --size, --px, --bold, --italic\n"
    "                       the face to import and export, as for import\n";

// After the options of the table of formats (ExportOptionsHelp).
constexpr std::string_view kHelpTail =
    "  -h, --help           show this help and exit\n"
    "  -V, --version        show the version and exit\n"
    "\n"
    "Without --tag and SOURCE_DATE_EPOCH the tag comes from a millisecond clock. The time\n"
    "stamp is the local time, or SOURCE_DATE_EPOCH (seconds since 1970) in UTC. The fonts of\n"
    "one call must not define the same name or write the same file; all are read and built\n"
    "before any is written, and a file that cannot be written does not stop the others.\n";

// The command's own options; those of the table of formats follow (ExportOptions), and the
// face and the characters are read as import reads them (kFaceAndCharacterOptions).
constexpr OptionRow kOptions[] = {
    {"directory", 'd', true, "a folder"},
    {"output", 'o', true, "a file name"},
    {"format", 0, true, "a format"},
};

std::vector<OptionRow> OptionRows() {
  std::vector<OptionRow> rows(std::begin(kOptions), std::end(kOptions));
  for (const ExportOption& option : ExportOptions()) {
    if (option.Kind == OptionKind::Characters) continue;
    if (option.Kind == OptionKind::Flag) {
      rows.push_back({option.Name, 0, false});
    } else {
      rows.push_back({option.Name, 0, true, option.ValueKind});
    }
  }
  rows.insert(rows.end(), std::begin(kFaceAndCharacterOptions), std::end(kFaceAndCharacterOptions));
  return rows;
}

constexpr std::string_view kAutoTag = "auto";
constexpr std::string_view kStandardOutput = "-";

// How each font's tag is chosen.
struct TagRule {
  enum class Kind { Given, FromContents, FromClock } kind = Kind::FromClock;
  std::uint32_t given = 0;
};

struct ExportRequest {
  std::vector<std::string> fonts;
  // --family or --file: the one font is that face imported, named so in messages.
  bool importsFace = false;
  std::vector<std::string> importArguments;  // import's command line for the face
  std::optional<std::string> out;            // OUT.c or "-", with one font only
  std::optional<std::string> directory;      // -d DIR
  TagRule tag;
  std::string timeStamp;
  SpacingOverride spacing;             // --pitch, --gap, --space: for this export only
  const FileFormat* format = nullptr;  // --format; without it each OUT's extension chooses
  FormatOptions options;
};

// One font on its way out.
struct FontExport {
  std::string fontPath;
  std::optional<std::vector<std::byte>> image;  // the font's file in memory, for a face imported
  FontSession font;                             // opened as the window opens it, either kind
  std::string storedName;                       // the output name stored in the font
  std::string outPath;
  std::string outputName;
  const FileFormat* format = nullptr;
  std::string source;                // the file's bytes in its format
  std::vector<int> privateUseCodes;  // a BDF's codes without a character, at U+F000 + code
};

// One to eight hex digits, with or without "0x".
std::optional<std::uint32_t> ParseTag(std::string_view text) {
  if (text.starts_with("0x") || text.starts_with("0X")) text.remove_prefix(2);
  if (text.empty() || text.size() > 8) return std::nullopt;
  std::uint32_t value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

// What export writes without OUT: a name that ends in ".c" and does not start with ".".
bool IsStoredNameWritable(std::string_view name) {
  return name.ends_with(".c") && !name.starts_with('.');
}

// The help: the command's options, those of the table of formats, then one line a format.
const std::string& HelpText() {
  static const std::string help = [] {
    std::string text = std::string(kHelpHead) + ExportOptionsHelp() + std::string(kHelpTail);
    text += "\nFormats (--format ID):\n";
    for (const FileFormat& format : FileFormats()) {
      std::string line = "  " + std::string(format.Id);
      line.resize(8, ' ');
      line += std::string(format.Name) + " (" + std::string(format.Extensions.front()) + ")";
      text += line + "\n";
    }
    return text;
  }();
  return help;
}

// An option of the table of formats that sets the format options (--lvgl, --scan, ...) into
// them, or the exit code of a bad value. Nothing for any other option.
std::optional<int> ReadFormatOption(const GivenOption& option, FormatOptions& options) {
  const ExportOption* row = FindExportOption(option.name);
  if (row == nullptr || row->Apply == nullptr) return std::nullopt;
  if (!row->Apply(option.value, options)) return UsageError(row->BadValue);
  return std::nullopt;
}

// The usage error of a value the option `name` does not take, as its row says it.
int BadValue(std::string_view name) { return UsageError(FindExportOption(name)->BadValue); }

// A whole number within minimum..maximum.
std::optional<int> ParseCount(std::string_view text, int minimum, int maximum) {
  const std::optional<int> value = ParseInt(text);
  if (!value || *value < minimum || *value > maximum) return std::nullopt;
  return value;
}

// --pitch, --gap or --space into the request's spacing, or the exit code of a bad value.
std::optional<int> ReadSpacingOption(const GivenOption& option, SpacingOverride& spacing) {
  if (option.name == "pitch") {
    if (option.value == "fixed") {
      spacing.Pitch = Spacing::Fixed;
    } else if (option.value == "proportional") {
      spacing.Pitch = Spacing::Proportional;
    } else {
      return BadValue("pitch");
    }
  } else if (option.name == "gap") {
    spacing.Gap = ParseCount(option.value, 0, kMaxGap);
    if (!spacing.Gap) return BadValue("gap");
  } else if (option.name == "space") {
    spacing.SpaceAdvance = ParseCount(option.value, kMinAdvance, kMaxAdvance);
    if (!spacing.SpaceAdvance) return BadValue("space");
  }
  return std::nullopt;
}

// The build's fixed time (SOURCE_DATE_EPOCH), when it is set and not empty; an exit code for
// a value that is no such time.
std::optional<int> ReadSourceDateEpoch(std::optional<std::int64_t>& epoch) {
  const char* text = std::getenv("SOURCE_DATE_EPOCH");
  if (text == nullptr || *text == '\0') return std::nullopt;
  epoch = ParseSourceDateEpoch(text);
  if (epoch) return std::nullopt;
  return RefusedRequest("SOURCE_DATE_EPOCH must be a whole number of seconds since 1970, not '" +
                        PrintableText(text) + "'");
}

// The fonts and OUT.c among the operands, or the exit code when they do not fit together.
std::optional<int> ReadOperands(const std::vector<std::string>& operands, ExportRequest& request) {
  request.fonts = operands;
  if (request.fonts.empty()) return UsageError("export needs a font file");
  if (request.directory) {
    if (request.directory->empty()) return UsageError("-d needs a folder");
    return std::nullopt;  // every operand is a font
  }
  if (request.fonts.size() > 2) {
    return UsageError(
        "export takes one font file and one output file; give -d DIR to export several fonts");
  }
  if (request.fonts.size() == 2) {
    request.out = request.fonts.back();
    request.fonts.pop_back();
    // "export a.tbrn b.tbrn" would overwrite the second font with C source.
    if (const std::optional<std::string> font = FontInTheWay(*request.out)) {
      return UsageError(*font + ", not OUT.c; give -d DIR to export several fonts");
    }
  }
  return std::nullopt;
}

// import's command line for the face of --family or --file: the face's and the characters'
// options as given, the font written to standard output.
std::vector<std::string> ImportArguments(const CommandLine& line) {
  std::vector<std::string> args = {"import"};
  for (const GivenOption& option : line.options) {
    const auto row = std::find_if(
        std::begin(kFaceAndCharacterOptions), std::end(kFaceAndCharacterOptions),
        [&option](const OptionRow& candidate) { return candidate.name == option.name; });
    if (row == std::end(kFaceAndCharacterOptions)) continue;
    args.push_back("--" + std::string(option.name));
    if (row->takesValue) args.push_back(option.value);
  }
  args.insert(args.end(), {"-o", std::string(kStandardStream)});
  return args;
}

// The export of a face: no font file among the operands, at most OUT (or -o OUT); the face
// checked as import checks it; the characters are the import's.
std::optional<int> ReadFaceRequest(const CommandLine& line,
                                   const std::optional<std::string>& output,
                                   ExportRequest& request) {
  FaceRequest face;
  for (const GivenOption& option : line.options) {
    if (auto failed = ReadFaceOption(option, face)) return failed;
  }
  if (auto failed = CheckFaceRequest(face, "export")) return failed;
  if (line.operands.size() > (output ? 0u : 1u)) {
    return UsageError("export of --family or --file takes no font file, only OUT");
  }
  // The lists are checked here, so that a wrong one shows export's usage; import reads the
  // files itself (standard input only once).
  for (const GivenOption& option : line.options) {
    std::string error;
    if (option.name == "chars" && !ParseCharList(option.value, UnicodeBlocks(), &error))
      return UsageError("--chars: " + error);
  }
  request.importsFace = true;
  request.importArguments = ImportArguments(line);
  request.fonts = {PrintableText(face.family ? *face.family : *face.file)};
  if (output) request.out = output;
  if (!line.operands.empty()) request.out = line.operands.front();
  if (request.directory && request.directory->empty()) return UsageError("-d needs a folder");
  if (request.out) {
    if (const std::optional<std::string> font = FontInTheWay(*request.out))
      return UsageError(*font + ", not OUT");
  }
  return std::nullopt;
}

// Imports the face as 'tobrin-cli import' does, its font file kept in memory: the very bytes
// import writes, with its notes and warnings. The exit code when the import fails.
std::optional<int> ImportFace(const ExportRequest& request, std::vector<std::byte>& image) {
  std::vector<std::string> args = request.importArguments;
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  int result = kExitOk;
  {
    StandardOutputCapture capture;
    result = RunImportCommand(static_cast<int>(args.size()), argv.data());
    image = std::move(capture.Bytes);
  }
  UseCommandHelp(HelpText());
  if (result != kExitOk) return result;
  return std::nullopt;
}

// The request from the command line and the environment, or the exit code of a bad one.
std::optional<int> ReadRequest(int argc, char** argv, ExportRequest& request) {
  const std::vector<OptionRow> rows = OptionRows();
  const CommandLine line = ReadCommandLine(argc, argv, rows);
  if (auto answered = AnswerCommonOptions(line, HelpText())) return answered;

  std::optional<std::int64_t> epoch;
  if (auto failed = ReadSourceDateEpoch(epoch)) return failed;
  if (epoch) request.tag.kind = TagRule::Kind::FromContents;
  request.timeStamp = epoch ? UtcTimeStamp(*epoch) : LocalTimeStamp();

  for (const GivenOption& option : line.options) {
    if (option.name == "directory") {
      request.directory = option.value;
    } else if (option.name == "format") {
      request.format = FindFileFormat(option.value);
      if (!request.format) return UsageError("--format takes one of " + FileFormatIdList());
    } else if (auto badValue = ReadFormatOption(option, request.options)) {
      return badValue;
    } else if (option.name == "tag" && option.value == kAutoTag) {
      request.tag.kind = TagRule::Kind::FromContents;
    } else if (option.name == "tag") {
      const std::optional<std::uint32_t> tag = ParseTag(option.value);
      if (!tag) return BadValue("tag");
      request.tag = {TagRule::Kind::Given, *tag};
    } else if (option.name == "no-timestamp") {
      request.timeStamp.clear();
    } else if (auto failed = ReadSpacingOption(option, request.spacing)) {
      return failed;
    }
  }

  std::optional<std::string> output;
  for (const GivenOption& option : line.options)
    if (option.name == "output") output = option.value;
  if (output && request.directory) return UsageError("export takes -o OUT or -d DIR, not both");
  if (output && output->empty()) return UsageError("-o needs a file name");
  if (line.Has("family") || line.Has("file")) return ReadFaceRequest(line, output, request);
  if (auto failed = ReadChosenRanges(line, request.options.Chars)) return failed;
  std::vector<std::string> operands = line.operands;
  if (output) {
    if (operands.size() != 1) return UsageError("export with -o takes one font file");
    operands.push_back(*output);
  }
  if (auto failed = ReadOperands(operands, request)) return failed;
  return CheckStandardInput(line, request.fonts);
}

// The stored output name as a file name in the current folder, or the exit code when the font
// has none that may be written so.
std::optional<int> TakeStoredName(FontExport& font, bool mustBeWritable) {
  // A stored output name is only ever a file name in the current folder: a Windows folder
  // counts as a folder too, so a name from a crafted file cannot point elsewhere.
  font.outputName = NameWithoutFolder(font.storedName, kAnyFolderSeparators);
  if (font.outputName.empty()) return Failure(font.fontPath, "no output name stored; give OUT.c");
  // Nor may it replace anything but a C file the user can see: not "Makefile", ".profile".
  if (mustBeWritable && !IsStoredNameWritable(font.outputName)) {
    return Failure(font.fontPath, "the stored output name '" + PrintableText(font.outputName) +
                                      "' is not written without OUT: it must end in \".c\" and "
                                      "not begin with \".\"; give OUT.c");
  }
  return std::nullopt;
}

// Reads the font and settles where it goes and under which name.
std::optional<int> PrepareFont(const ExportRequest& request, FontExport& font) {
  if (font.image) {
    if (auto failed = OpenAnyFontOrReport(*font.image, font.fontPath, {}, font.font.Session()))
      return failed;
  } else if (auto failed = ReadAnyFontOrReport(font.fontPath, font.font.Session())) {
    return failed;
  }
  font.storedName = font.font.Session().OutputName();
  font.format = request.format ? request.format
                : request.out  ? &FileFormatOfPath(*request.out)
                               : &FileFormats().front();
  if (request.out && *request.out == kStandardOutput) {
    font.outPath = kStandardOutput;
    return TakeStoredName(font, false);
  }
  if (request.out) {
    font.outPath = *request.out;
    font.outputName = NameWithoutFolder(font.outPath);
    if (font.outputName.empty()) return UsageError("'" + font.outPath + "' names no file");
    return std::nullopt;
  }
  if (auto failed = TakeStoredName(font, true)) return failed;
  // The stored name is the C file's; another format writes it with its own extension.
  font.outputName = StoredNameFor(*font.format, font.outputName);
  font.outPath = request.directory
                     ? (std::filesystem::path(*request.directory) / font.outputName).string()
                     : font.outputName;
  if (const std::optional<std::string> inTheWay = FontInTheWay(font.outPath)) {
    return RefusedRequest(*inTheWay + "; an export does not replace it");
  }
  return std::nullopt;
}

std::string TagFor(const TagRule& rule, const FontExport& font, std::uint32_t clockTag) {
  switch (rule.kind) {
    case TagRule::Kind::Given:
      return FormatExportTag(rule.given);
    case TagRule::Kind::FromContents:
      return FormatExportTag(ContentTag(font.outputName, font.font.Session().FileImage()));
    case TagRule::Kind::FromClock:
      return FormatExportTag(clockTag);
  }
  return {};
}

int WriteOut(const FontExport& font) {
  if (!font.privateUseCodes.empty()) std::cerr << BdfPrivateUseNote(font.privateUseCodes) << '\n';
  const std::span<const std::byte> bytes = std::as_bytes(std::span(font.source));
  if (auto failed = WriteOutputOrReport(font.outPath, bytes)) return *failed;
  if (font.outPath != kStandardOutput) std::cout << "Wrote " << PrintableText(font.outPath) << '\n';
  return kExitOk;
}

}  // namespace

int RunExportCommand(int argc, char** argv) {
  UseCommandHelp(HelpText());
  ExportRequest request;
  if (auto failed = ReadRequest(argc, argv, request)) return *failed;

  // Every font is read and built before anything is written, so a font that cannot be read
  // or built, or a clash, writes nothing.
  std::vector<FontExport> fonts(request.fonts.size());
  const std::uint32_t clock = ExportTickCount();
  for (std::size_t i = 0; i < fonts.size(); ++i) {
    FontExport& font = fonts[i];
    font.fontPath = request.fonts[i];
    if (request.importsFace) {
      font.image.emplace();
      if (auto failed = ImportFace(request, *font.image)) return *failed;
    }
    if (auto failed = PrepareFont(request, font)) return *failed;
    // Several fonts in one millisecond still get tags of their own.
    const std::string tag = TagFor(request.tag, font, clock + static_cast<std::uint32_t>(i));
    const ExportJob job{nullptr,           font.outputName, tag,
                        request.timeStamp, request.spacing, request.options};
    ExportResult result = *ExportDocumentBytes(font.font.Session(), *font.format, job);
    if (!result.Ok()) return Failure(PrintableText(font.fontPath), result.Refusal);
    font.source = std::move(result.Bytes);
    // The codes a code-page font's BDF gives no character.
    if (font.font.Session().HeldUnicodeFont() == nullptr && font.format->Id == "bdf")
      font.privateUseCodes = BdfPrivateUseCodes(font.font.Document());
  }
  std::vector<PlannedOutput> planned;
  for (const FontExport& font : fonts) planned.push_back({font.outPath, font.source});
  if (const std::optional<ExportClash> clash = FindExportClash(planned)) {
    const bool sameFile = clash->kind == ExportClash::Kind::File;
    return RefusedRequest(PrintableText(fonts[clash->first].fontPath) + " and " +
                          PrintableText(fonts[clash->second].fontPath) + " would both have " +
                          (sameFile ? "the file '" : "the name '") + PrintableText(clash->shared) +
                          (sameFile ? "': give each its own output name"
                                    : "': give each its own --tag, or use --tag auto"));
  }

  // A file that cannot be written is reported and the others are written all the same; the
  // exit status is the first failure's.
  int status = kExitOk;
  for (const FontExport& font : fonts) {
    if (const int result = WriteOut(font); result != kExitOk && status == kExitOk) status = result;
  }
  return status;
}

}  // namespace tobrin::cli
