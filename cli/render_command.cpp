// tobrin-cli render FONT.tbrn TEXT -o OUT.png [--scale N] [--display WxH]

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_support.h"
#include "cli/command_line.h"
#include "cli/commands.h"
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
    "\n"
    "Draws one line of TEXT (UTF-8, taken through the font's code page) as the device shows\n"
    "it, into the picture the window's preview shows: the display's frame white with the line\n"
    "at its top-left corner, ink black, whatever reaches beyond the display red on pale red,\n"
    "characters the code page lacks as grey boxes, the row above the baseline light blue, all\n"
    "in a grey border. FONT.tbrn '-' reads the font from standard input.\n"
    "\n"
    "      --scale N       screen pixels a device pixel takes, 1 to 8; default 1\n"
    "      --display WxH   the display in device pixels, each 1 to 4096; default 128x64\n"
    "  -o, --output FILE   the PNG file to write; '-' writes it to standard output\n"
    "  -h, --help          show this help and exit\n"
    "  -V, --version       show the version and exit\n"
    "\n"
    "Exit status: 0 done, 1 a file could not be read or written, 2 a wrong command line,\n"
    "3 the text does not fit the display (the picture is written all the same).\n";

constexpr OptionRow kOptions[] = {
    {"scale", 0, true, "a number"},
    {"display", 0, true, "a size WxH"},
    {"output", 'o', true, "a file name"},
};

// Beyond this many pixels the picture is refused rather than drawn: a long text at a large
// scale would otherwise ask for gigabytes.
constexpr std::int64_t kMaxPicturePixels = 64 * 1024 * 1024;

std::optional<int> SideOf(std::string_view text) {
  const std::optional<int> side = ParseInt(text);
  if (!side || *side < 1 || *side > draw::kMaxDisplaySide) return std::nullopt;
  return side;
}

// "128x64" (or "128X64") as the display's width and height.
bool ReadDisplay(std::string_view text, draw::PreviewOptions& options) {
  const std::size_t cross = text.find_first_of("xX");
  if (cross == std::string_view::npos) return false;
  const std::optional<int> width = SideOf(text.substr(0, cross));
  const std::optional<int> height = SideOf(text.substr(cross + 1));
  if (!width || !height) return false;
  options.DisplayWidth = *width;
  options.DisplayHeight = *height;
  return true;
}

std::string SizeText(int width, int height) {
  return std::to_string(width) + " x " + std::to_string(height);
}

}  // namespace

int RunRenderCommand(int argc, char** argv) {
  UseCommandHelp(kHelp);
  const CommandLine line = ReadCommandLine(argc, argv, kOptions);
  if (auto answered = AnswerCommonOptions(line, kHelp)) return *answered;
  if (line.operands.size() < 2) return UsageError("render needs a font file and a text");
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
  if (FontInTheWay(*outPath)) {
    return UsageError("the picture would overwrite a font: " + PrintableText(*outPath));
  }

  const std::string& fontPath = line.operands[0];
  auto doc = std::make_unique<FontDocument>();
  EncodedText text;
  const bool unicode = IsUnicodeFontFile(fontPath);
  if (unicode) {
    if (auto failed = LineFontOfUnicodeFont(fontPath, line.operands[1], *doc, text)) return *failed;
  } else {
    if (auto failed = ReadFontOrReport(*doc, fontPath)) return *failed;
    text = EncodeText(doc->Params.Charset, line.operands[1]);
  }
  const draw::TextLayout layout = draw::LayOutText(*doc, text.Codes, AdvanceRuleOf(*doc));
  const std::int64_t columns = std::max(options.DisplayWidth, layout.Width);
  const std::int64_t rows = std::max(options.DisplayHeight, layout.Height);
  if (columns * rows * options.Zoom * options.Zoom > kMaxPicturePixels) {
    return RefusedRequest("the text is too long to draw: its picture would be " +
                          std::to_string(columns * options.Zoom) + " pixels wide");
  }
  const draw::Surface picture = draw::DrawTextPreview(*doc, layout, options);

  std::string error;
  const std::optional<std::vector<std::byte>> png = EncodePng(picture, &error);
  if (!png) return Failure(*outPath, error);
  if (auto failed = WriteOutputOrReport(*outPath, *png)) return *failed;

  if (!text.Missing.empty()) {
    std::string missing;
    for (const char32_t character : text.Missing) {
      missing += (missing.empty() ? "'" : ", '") + Utf8Of(character) + "'";
    }
    std::cerr << "tobrin-cli: warning: "
              << (unicode ? "the font lacks " : "the font's code page lacks ") << missing
              << ", drawn as boxes\n";
  }
  if (draw::Overflows(layout, options)) {
    std::cerr << "tobrin-cli: warning: the text takes " << SizeText(layout.Width, layout.Height)
              << " pixels and does not fit the "
              << SizeText(options.DisplayWidth, options.DisplayHeight) << " display\n";
    return kExitOverflow;
  }
  return kExitOk;
}

}  // namespace tobrin::cli
