#pragma once

#include <span>
#include <string>

#include "export/file_formats.h"

namespace tobrin {

// The costs as `tobrin-cli info --rom` prints them and the preview window shows them: one
// line a format (its id, its name and its bytes, or why it cannot take this font, or that it
// is a file for other tools), then "Smallest: " and the name of the format whose data takes
// the least.
std::string RomTableText(std::span<const FormatCost> costs);

}  // namespace tobrin
