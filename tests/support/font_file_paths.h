#pragma once

// Where the tests find real font files: an installed face's file as fc-list names it, and the
// Terminus PCF files that scripts/install-deps installs.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/run_program.h"

namespace tobrin::testing {

// The folder xfonts-terminus installs its .pcf.gz files into.
inline const std::filesystem::path kTerminusFolder = "/usr/share/fonts/X11/misc";

// The file of the installed face of `family` whose style is `style` ("Book", "Bold"), as
// fc-list lists it; empty (and the test failed) when there is none.
inline std::string InstalledFontFile(const std::string& family, const std::string& style) {
  const ProgramResult listed =
      RunProgram({"fc-list", ":family=" + family + ":style=" + style, "file"});
  const std::string& out = listed.Out;
  const std::size_t end = out.find(':');
  EXPECT_NE(end, std::string::npos) << "fc-list lists no " << family << " " << style;
  return end == std::string::npos ? std::string() : out.substr(0, end);
}

}  // namespace tobrin::testing
