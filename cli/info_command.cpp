// tobrin-cli info FONT.tbrn
// tobrin-cli info --rom [--chars LIST] FONT.tbrn

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include "cli/cli_support.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/font_session.h"
#include "cli/info_text.h"
#include "cli/unicode_outputs.h"
#include "cli/unicode_support.h"
#include "export/file_formats.h"
#include "export/rom_table.h"
#include "font/char_list.h"
#include "font/unicode_font_file.h"

namespace tobrin::cli {
namespace {

constexpr std::string_view kHelp =
    "usage: tobrin-cli info [--rom [--chars LIST...]] FONT.tbrn|-\n"
    "\n"
    "Prints the font's face name, size, style, character set, cell, output name, the number\n"
    "of glyphs with ink in the cell (a Unicode font: its characters in runs), its baseline and "
    "spacing settings, the size of the bitmap\n"
    "strike it was imported from (when it was) and the ROM its C export takes, one\n"
    "\"Label: value\" line each. '-' reads the font from standard input.\n"
    "\n"
    "      --rom      instead, what each export format's data takes in a 32-bit firmware's\n"
    "                 flash, in bytes, one line a format, and which is the smallest\n"
    "      --chars LIST, --symbols TEXT, --chars-from FILE\n"
    "                 with --rom: only these characters for the formats that can choose\n"
    "                 them, as tobrin-cli export takes them (see its --help)\n"
    "  -h, --help     show this help and exit\n"
    "  -V, --version  show the version and exit\n";

constexpr OptionRow kOptions[] = {
    {"rom", 0, false},
    {"chars", 0, true, "a list of characters"},
    {"symbols", 0, true, "a text"},
    {"chars-from", 0, true, "a text file"},
};

}  // namespace

// Settles everything the command line can get wrong before the font is opened, then prints one of
// two texts: the ROM table with --rom, the description without it. Standard output gets that text
// only after the font was read, so a script sees no half answer when reading fails.
int RunInfoCommand(int argc, char** argv) {
  UseCommandHelp(kHelp);
  const CommandLine line = ReadCommandLine(argc, argv, kOptions);
  if (auto answered = AnswerCommonOptions(line, kHelp)) return *answered;
  if (line.operands.empty()) return UsageError("info needs a font file");
  if (line.operands.size() > 1) return UsageError("info takes one font file");

  const bool rom = line.Has("rom");
  // Without --rom the chosen characters would have no effect on what is printed, so they are
  // refused rather than ignored.
  if (ChoosesCharacters(line) && !rom) return UsageError("--chars goes with --rom");
  // Has to run before the next two steps read anything: '-' stands for standard input, which can
  // be consumed only once.
  if (auto failed = CheckStandardInput(line, line.operands)) return *failed;
  FormatOptions options;
  // Only Chars is filled from the command line; the other format options keep their defaults, so
  // the ROM table shows the costs for those.
  if (auto failed = ReadChosenRanges(line, options.Chars)) return *failed;
  FontSession font;
  if (auto failed = ReadAnyFontOrReport(line.operands[0], font.Session())) return *failed;
  // Null when the session holds no Unicode font. The pointer comes from the session, so font must
  // stay alive while it is used. It also decides which of the two descriptions is printed.
  const UnicodeFont* unicode = font.Session().HeldUnicodeFont();
  if (rom) {
    std::cout << RomTableText(FormatCosts(font.Document(), options, unicode));
    return kExitOk;
  }
  std::cout << (unicode ? UnicodeInfoText(*unicode) : InfoText(font.Document()));
  return kExitOk;
}

}  // namespace tobrin::cli
