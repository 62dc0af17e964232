// tobrin-cli info FONT.tbrn

#include <iostream>
#include <memory>
#include <string_view>

#include "cli/cli_support.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/info_text.h"

namespace tobrin::cli {
namespace {

constexpr std::string_view kHelp =
    "usage: tobrin-cli info FONT.tbrn|-\n"
    "\n"
    "Prints the font's face name, size, style, character set, cell, output name, the number\n"
    "of glyphs with ink in the cell, its baseline and spacing settings, the size of the bitmap\n"
    "strike it was imported from (when it was) and the ROM its C export takes, one\n"
    "\"Label: value\" line each. '-' reads the font from standard input.\n"
    "\n"
    "  -h, --help     show this help and exit\n"
    "  -V, --version  show the version and exit\n";

}  // namespace

int RunInfoCommand(int argc, char** argv) {
  UseCommandHelp(kHelp);
  const CommandLine line = ReadCommandLine(argc, argv, {});
  if (auto answered = AnswerCommonOptions(line, kHelp)) return *answered;
  if (line.operands.empty()) return UsageError("info needs a font file");
  if (line.operands.size() > 1) return UsageError("info takes one font file");

  auto doc = std::make_unique<FontDocument>();
  if (auto failed = ReadFontOrReport(*doc, line.operands[0])) return *failed;
  std::cout << InfoText(*doc);
  return kExitOk;
}

}  // namespace tobrin::cli
