#pragma once

#include <string>

#include "font/font_document.h"

namespace tobrin::cli {

// What tobrin-cli info prints for a font: face name, size, style, character set, cell, output
// name, the number of glyphs with ink in the cell, the baseline and spacing settings as the
// export applies them ("(default)" where none is stored) and the flash the exported font
// takes, one "Label: value" line each. The two stored texts go through PrintableText, as they
// may come from a crafted file.
std::string InfoText(const FontDocument& doc);

}  // namespace tobrin::cli
