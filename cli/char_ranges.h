#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "export/export_options.h"

namespace tobrin::cli {

// --chars: "0x20-0x7E,0xA0,0x410-0x44F" (numbers decimal, or hex after "0x" or "U+", up to
// 0x10FFFF, each range FIRST-LAST or one number) into ranges; nothing for any other text.
std::optional<std::vector<CharRange>> ParseCharRanges(std::string_view text);

inline constexpr std::string_view kCharRangesUsage =
    "--chars takes ranges such as 0x20-0x7E,0xA0-0xFF (numbers up to 0x10FFFF)";

}  // namespace tobrin::cli
