// tobrin-cli export FONT.tbrn [OUT.c] [--tag HEX]

#include <charconv>
#include <cstdint>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "cli/printable_text.h"
#include "export/c_source_writer.h"
#include "font/file_names.h"

namespace tobrin::cli {
namespace {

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

}  // namespace

int RunExportCommand(int argc, char** argv) {
  std::vector<std::string> files;
  std::optional<std::uint32_t> tag;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--tag") {
      if (i + 1 >= argc) return UsageError("--tag needs a hex value");
      tag = ParseTag(argv[++i]);
      if (!tag) return UsageError("--tag takes one to eight hex digits");
    } else if (arg.starts_with("--")) {
      return UsageError("unknown option '" + std::string(arg) + "'");
    } else {
      files.emplace_back(arg);
    }
  }
  if (files.empty()) return UsageError("export needs a font file");
  if (files.size() > 2) return UsageError("export takes one font file and one output file");

  auto doc = std::make_unique<FontDocument>();
  if (auto failed = ReadFontOrReport(*doc, files[0])) return *failed;

  std::string outPath;
  std::string outputName;
  if (files.size() == 2) {
    outPath = files[1];
    outputName = NameWithoutFolder(outPath);
    if (outputName.empty()) return UsageError("'" + outPath + "' names no file");
  } else {
    // A stored output name is only ever a file name in the current folder: a Windows folder
    // counts as a folder too, so a name from a crafted file cannot point elsewhere.
    outputName = NameWithoutFolder(TextOf(doc->OutFileName), kAnyFolderSeparators);
    if (outputName.empty()) return Failure(files[0], "no output name stored; give OUT.c");
    // Nor may it replace anything but a C file the user can see: not "Makefile", ".profile".
    if (!IsStoredNameWritable(outputName)) {
      return Failure(files[0], "the stored output name '" + PrintableText(outputName) +
                                   "' is not written without OUT: it must end in \".c\" and not "
                                   "begin with \".\"; give OUT.c");
    }
    outPath = outputName;
  }

  const WriteResult written = WriteCSource(*doc, outPath, outputName, tag);
  if (written != WriteResult::Written)
    return Failure(PrintableText(outPath), ResultMessage(written));
  std::cout << "Wrote " << PrintableText(outPath) << '\n';
  return kExitOk;
}

}  // namespace tobrin::cli
