#pragma once

// Where the tests find real font files: an installed face's file as fontconfig matches it, and the
// Terminus PCF files that scripts/install-deps installs.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/run_program.h"

namespace tobrin::testing {

// The folder xfonts-terminus installs its .pcf.gz files into.
inline const std::filesystem::path kTerminusFolder = "/usr/share/fonts/X11/misc";

// The file fontconfig matches for the installed face of `family` whose style is `style`
// ("Book", "Bold"), the one an import of the family draws even where several packages install
// the family; empty (and the test failed) when the match is another family.
inline std::string InstalledFontFile(const std::string& family, const std::string& style) {
  const ProgramResult matched =
      RunProgram({"fc-match", "-f", "%{family[0]}|%{file}", family + ":style=" + style});
  const std::string& out = matched.Out;
  const std::size_t bar = out.find('|');
  const bool found = bar != std::string::npos && out.substr(0, bar) == family;
  EXPECT_TRUE(found) << "fontconfig matches no " << family << " " << style << ": " << out;
  return found ? out.substr(bar + 1) : std::string();
}

}  // namespace tobrin::testing
