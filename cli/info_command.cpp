// tobrin-cli info FONT.tbrn

#include <iostream>
#include <memory>
#include <string_view>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "cli/info_text.h"

namespace tobrin::cli {

int RunInfoCommand(int argc, char** argv) {
  if (argc < 2) return UsageError("info needs a font file");
  if (argc > 2) return UsageError("info takes one font file");
  const std::string path = argv[1];
  if (std::string_view(path).starts_with("--")) return UsageError("unknown option '" + path + "'");

  auto doc = std::make_unique<FontDocument>();
  if (auto failed = ReadFontOrReport(*doc, path)) return *failed;
  std::cout << InfoText(*doc);
  return kExitOk;
}

}  // namespace tobrin::cli
