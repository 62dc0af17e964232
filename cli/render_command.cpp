// tobrin-cli render FONT.tbrn TEXT -o OUT.png [--scale N] [--display WxH]
// tobrin-cli render FONT.tbrn --text-file FILE -o OUT.png ...

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_support.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/font_session.h"
#include "cli/png_file.h"
#include "cli/printable_text.h"
#include "cli/unicode_outputs.h"
#include "draw/text_line.h"
#include "font/advance_rule.h"
#include "font/code_page_encoding.h"
#include "font/unicode_font_file.h"

namespace tobrin::cli {
namespace {

constexpr std::string_view kHelp =
    "usage: tobrin-cli render FONT.tbrn|- TEXT -o OUT.png|- [--scale N] [--display WxH]\n"
    "       tobrin-cli render FONT.tbrn|- --text-file FILE -o OUT.png|- [...]\n"
    "\n"
    "Draws TEXT (UTF-8, through the font's code page or a Unicode font's characters) as the\n"
    "device shows it, into the picture the window's preview shows: the display's frame white\n"
    "with the text at its top-left corner, ink black, whatever reaches beyond the display red\n"
    "on pale red, characters the font lacks as grey boxes, the row above each line's baseline\n"
    "blue, all in a grey border. A line break (\\n in TEXT, or a new line in the file) starts the\n"
    "next line one cell height lower; \\\\ in TEXT is a backslash. Each line must fit the\n"
    "display's width, and all lines its height. FONT.tbrn '-' reads the font from standard\n"
    "input.\n"
    "\n"
    "      --text-file FILE\n"
    "                      the text to draw, read from FILE instead of TEXT\n"
    "      --scale N       screen pixels a device pixel takes, 1 to 8; default 1\n"
    "      --display WxH   the display in device pixels, each 1 to 4096; default 128x64;\n"
    "                      the display times the scale makes at most 8192 x 8192 pixels\n"
    "  -o, --output FILE   the PNG file to write; '-' writes it to standard output\n"
    "  -h, --help          show this help and exit\n"
    "  -V, --version       show the version and exit\n"
    "\n"
    "Exit status: 0 done, 1 a file could not be read or written, 2 a wrong command line,\n"
    "3 the text does not fit the display (the picture is written all the same).\n";

constexpr OptionRow kOptions[] = {
    {"text-file", 0, true, "a file name"},
    {"scale", 0, true, "a number"},
    {"display", 0, true, "a size WxH"},
    {"output", 'o', true, "a file name"},
};

// Beyond this many pixels the picture is refused rather than drawn: a long text at a large
// scale would otherwise ask for gigabytes.
constexpr std::int64_t kMaxPicturePixels = 8192 * 8192;

// Zero, negative and too large numbers give nothing, just as text that is no number does, so
// ReadDisplay only has to ask whether a side is there.
std::optional<int> SideOf(std::string_view text) {
  const std::optional<int> side = ParseInt(text);
  if (!side || *side < 1 || *side > draw::kMaxDisplaySide) return std::nullopt;
  return side;
}

// "128x64" (or "128X64") as the display's width and height.
bool ReadDisplay(std::string_view text, draw::PreviewOptions& options) {
  // Splits at the first x only: "128x64x2" gives "128" and "64x2", and each part goes to SideOf
  // whole.
  const std::size_t cross = text.find_first_of("xX");
  if (cross == std::string_view::npos) return false;
  const std::optional<int> width = SideOf(text.substr(0, cross));
  const std::optional<int> height = SideOf(text.substr(cross + 1));
  // Both sides are checked before either is stored, so a wrong size never leaves the options with
  // one new side and one old.
  if (!width || !height) return false;
  options.DisplayWidth = *width;
  options.DisplayHeight = *height;
  return true;
}

std::string SizeText(int width, int height) {
  return std::to_string(width) + " x " + std::to_string(height);
}

// TEXT as typed on a command line: "\n" is a line break and "\\" a backslash; any other
// backslash stays as it is.
std::string Unescaped(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Pairs are taken from left to right, so a typed \\n is a backslash followed by the letter n,
    // not a line break: the first two characters form the pair and the n is copied. The length
    // test lets a single backslash at the very end stay.
    if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'n' || text[i + 1] == '\\')) {
      out += text[i + 1] == 'n' ? '\n' : '\\';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

// The whole file as it is; nothing, with the system's reason, when it cannot be read.
std::optional<std::string> ReadTextFile(const std::string& path, std::string& reason) {
  // Binary mode keeps the bytes and line ends as they are in the file. An empty file gives an
  // empty text, which is not a failure.
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    reason = std::strerror(errno);
    return std::nullopt;
  }
  std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  if (file.bad()) {
    reason = std::strerror(errno);
    return std::nullopt;
  }
  return text;
}

// The warnings for a text that does not fit: the one-line text by its size, several lines
// each line too wide and the block when too high.
void WarnOverflow(const draw::TextLayout& layout, const draw::PreviewOptions& options) {
  const std::string display = SizeText(options.DisplayWidth, options.DisplayHeight) + " display";
  // The short form prints the size without comparing it, so this function must be called only when
  // Overflows has said yes.
  if (layout.LineWidths.size() <= 1) {
    std::cerr << "tobrin-cli: warning: the text takes " << SizeText(layout.Width, layout.Height)
              << " pixels and does not fit the " << display << "\n";
    return;
  }
  for (std::size_t line = 0; line < layout.LineWidths.size(); ++line) {
    if (layout.LineWidths[line] > options.DisplayWidth) {
      std::cerr << "tobrin-cli: warning: line " << line + 1 << " is " << layout.LineWidths[line]
                << " pixels wide and does not fit the " << display << "\n";
    }
  }
  if (layout.Height > options.DisplayHeight) {
    std::cerr << "tobrin-cli: warning: the " << layout.LineWidths.size() << " lines take "
              << layout.Height << " rows and do not fit the " << display << "\n";
  }
}

}  // namespace

// Runs in a fixed order: the command line, the text, the font, the layout, the size limits, the
// picture, and the warnings last. Everything up to the size limits can refuse the request before a
// pixel is drawn. Missing characters and overflow do not stop the picture; only overflow changes
// the exit status.
int RunRenderCommand(int argc, char** argv) {
  UseCommandHelp(kHelp);
  const CommandLine line = ReadCommandLine(argc, argv, kOptions);
  if (auto answered = AnswerCommonOptions(line, kHelp)) return *answered;
  // Looked up in a pass of its own, because it decides how many operands are right: one with
  // --text-file, two without. The other options are read after that count is settled.
  std::optional<std::string> textFile;
  for (const GivenOption& option : line.options) {
    if (option.name == "text-file") textFile = option.value;
  }
  const std::size_t operands = textFile ? 1 : 2;
  if (line.operands.size() < operands) return UsageError("render needs a font file and a text");
  if (textFile && line.operands.size() > 1) {
    return UsageError("render takes its text from TEXT or from --text-file, not from both");
  }
  if (line.operands.size() > 2) {
    return UsageError("render takes one font file and one text; quote a text with spaces");
  }

  draw::PreviewOptions options;
  std::optional<std::string> outPath;
  for (const GivenOption& option : line.options) {
    if (option.name == "scale") {
      const std::optional<int> scale = ParseInt(option.value);
      if (!scale || *scale < draw::kMinZoom || *scale > draw::kMaxZoom) {
        return UsageError("--scale takes a whole number from " + std::to_string(draw::kMinZoom) +
                          " to " + std::to_string(draw::kMaxZoom));
      }
      options.Zoom = *scale;
    } else if (option.name == "display") {
      if (!ReadDisplay(option.value, options)) {
        return UsageError("--display takes a size WxH, each side from 1 to " +
                          std::to_string(draw::kMaxDisplaySide) + ", e.g. 128x64");
      }
    } else if (option.name == "output") {
      outPath = option.value;
    }
  }
  if (!outPath || outPath->empty()) return UsageError("render needs -o OUT.png");
  // Asked before anything is read or drawn, because writing the picture is the last step and a
  // font at that path would then be lost.
  if (FontInTheWay(*outPath)) {
    return UsageError("the picture would overwrite a font: " + PrintableText(*outPath));
  }

  const std::string& fontPath = line.operands[0];
  FontSession font;
  std::string typed;
  // Only TEXT from the command line goes through Unescaped. In a text file a backslash followed by
  // n stays two characters, and the line breaks are the file's own.
  if (textFile) {
    std::string reason;
    const std::optional<std::string> read = ReadTextFile(*textFile, reason);
    if (!read) return Failure(*textFile, reason);
    typed = *read;
  } else {
    typed = Unescaped(line.operands[1]);
  }
  EncodedText text;
  if (auto failed = ReadAnyFontOrReport(fontPath, font.Session())) return *failed;
  const UnicodeFont* unicodeFont = font.Session().HeldUnicodeFont();
  const bool unicode = unicodeFont != nullptr;
  // Declared outside the branch because lineFont is built from its glyphs further down and is
  // still needed for the drawing.
  UnicodeLine unicodeLine;
  if (unicode) {
    // The characters of the text with their glyphs; the document, which the session gave the
    // font's cell, names and settings, gives the rest.
    unicodeLine = UnicodeLineOf(*unicodeFont, typed);
    text = unicodeLine.Text;
  } else {
    // The document's character set decides which codes the text becomes. Both branches leave their
    // codes in text, so one layout call serves either kind of font.
    text = EncodeText(font.Document().Params.Charset, typed);
  }
  const FontDocument& doc = font.Document();
  const draw::LineFont lineFont =
      unicode ? draw::LineFont(doc, unicodeLine.Glyphs) : draw::LineFont(doc);
  const draw::TextLayout layout = draw::LayOutText(lineFont, text.Codes, AdvanceRuleOf(doc));
  // The picture has to show what reaches beyond the display, so each side is the larger of display
  // and text: a text of 300 x 16 on a 128 x 64 display counts as 300 x 64.
  const std::int64_t columns = std::max(options.DisplayWidth, layout.Width);
  const std::int64_t rows = std::max(options.DisplayHeight, layout.Height);
  // The display is tested on its own first, so that this message names the scale and the display
  // and the next one the text. The first factor is widened, which makes the whole product 64-bit.
  // The limit itself is allowed: 4096 x 4096 at scale 2 is exactly 8192 x 8192 and passes, at
  // scale 3 it is refused.
  if (std::int64_t{options.DisplayWidth} * options.DisplayHeight * options.Zoom * options.Zoom >
      kMaxPicturePixels) {
    return RefusedRequest(
        "the " + SizeText(options.DisplayWidth, options.DisplayHeight) + " display at scale " +
        std::to_string(options.Zoom) + " would make a picture of " +
        SizeText(options.DisplayWidth * options.Zoom, options.DisplayHeight * options.Zoom) +
        " pixels; render draws at most " + std::to_string(kMaxPicturePixels) +
        " pixels (8192 x 8192): give a smaller --scale or --display");
  }
  // Reached only when the display alone is within the limit, so the text is what makes the picture
  // too large. A text 20000 pixels wide on 64 rows makes 81,920,000 pixels at scale 8, over the
  // limit of 67,108,864, while scale 7 makes 62,720,000 and is drawn.
  if (columns * rows * options.Zoom * options.Zoom > kMaxPicturePixels) {
    return RefusedRequest("the text is too long to draw: its picture would be " +
                          std::to_string(columns * options.Zoom) + " pixels wide");
  }
  const draw::Surface picture = draw::DrawTextPreview(lineFont, layout, options);

  std::string error;
  // The whole PNG is made in memory before the output is written, so a failure to encode leaves an
  // existing file as it was.
  const std::optional<std::vector<std::byte>> png = EncodePng(picture, &error);
  if (!png) return Failure(*outPath, error);
  // Written before the warnings and the overflow test, which is why the picture is there even when
  // the command ends with status 3.
  if (auto failed = WriteOutputOrReport(*outPath, *png)) return *failed;

  // The characters are listed quoted and separated by commas, each through PrintableText, so a
  // missing control character shows as its bytes. This warning alone leaves the exit status at 0.
  if (!text.Missing.empty()) {
    std::string missing;
    for (const char32_t character : text.Missing) {
      missing += (missing.empty() ? "'" : ", '") + PrintableText(Utf8Of(character)) + "'";
    }
    std::cerr << "tobrin-cli: warning: "
              << (unicode ? "the font lacks " : "the font's code page lacks ") << missing
              << ", drawn as boxes\n";
  }
  // The separate exit code lets a script tell a text that is too large from a failed run.
  if (draw::Overflows(layout, options)) {
    WarnOverflow(layout, options);
    return kExitOverflow;
  }
  return kExitOk;
}

}  // namespace tobrin::cli
