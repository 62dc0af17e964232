// tobrin-cli info FONT.tbrn

#include <iostream>
#include <memory>
#include <string_view>

#include "cli/cli_support.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/info_text.h"
#include "cli/unicode_outputs.h"
#include "cli/unicode_support.h"
#include "font/unicode_font_file.h"

namespace tobrin::cli {
namespace {

constexpr std::string_view kHelp =
    "usage: tobrin-cli info FONT.tbrn\n"
    "\n"
    "Prints the font's face name, size, style, character set, cell, output name and the\n"
    "number of glyphs with ink in the cell, one \"Label: value\" line each.\n"
    "\n"
    "  -h, --help     show this help and exit\n"
    "  -V, --version  show the version and exit\n";

}  // namespace

int RunInfoCommand(int argc, char** argv) {
  const CommandLine line = ReadCommandLine(argc, argv, {});
  if (auto answered = AnswerCommonOptions(line, kHelp)) return *answered;
  if (line.operands.empty()) return UsageError("info needs a font file");
  if (line.operands.size() > 1) return UsageError("info takes one font file");

  if (IsUnicodeFontFile(line.operands[0])) {
    UnicodeFont font;
    if (auto failed = ReadUnicodeFontOrReport(font, line.operands[0])) return *failed;
    std::cout << UnicodeInfoText(font);
    return kExitOk;
  }
  auto doc = std::make_unique<FontDocument>();
  if (auto failed = ReadFontOrReport(*doc, line.operands[0])) return *failed;
  std::cout << InfoText(*doc);
  return kExitOk;
}

}  // namespace tobrin::cli
