#pragma once

#include <string>

#include "font/advance_rule.h"
#include "font/font_document.h"
#include "font/font_settings.h"

namespace tobrin::cli {

// What tobrin-cli info prints for a font: face name, size, style, character set, cell, output
// name, the number of glyphs with ink in the cell, the baseline and spacing settings as the
// export applies them ("(default)" where none is stored) and the flash the exported font
// takes, one "Label: value" line each. The two stored texts go through PrintableText, as they
// may come from a crafted file.
std::string InfoText(const FontDocument& doc);

// The baseline and spacing lines of it (and the bitmap strike's size, when one is stored), for
// any font: the stored settings and the rule the export applies.
std::string SettingsText(const FontSettings& settings, const AdvanceRule& rule);

}  // namespace tobrin::cli
