#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The two pieces of the generated file that may change from call to call, the tag of its
// identifiers and the time stamp of its opening comment, and their reproducible forms.
namespace tobrin {

// The millisecond tick count since an arbitrary start, truncated to 32 bits as a 32-bit tick
// counter would give it. It makes every export's identifiers different from the last one's.
std::uint32_t ExportTickCount();

// The local date and time as "%x %X" of the current C locale, e.g. "12/15/26 03:25:48".
std::string LocalTimeStamp();

// SOURCE_DATE_EPOCH as the reproducible-builds convention defines it: only decimal digits,
// the seconds since 1970-01-01 00:00:00 UTC. Nothing for any other text, and for a time
// after the year 9999.
std::optional<std::int64_t> ParseSourceDateEpoch(std::string_view text);

// The given time as "YYYY-MM-DD hh:mm:ss UTC", the same in every locale and time zone.
std::string UtcTimeStamp(std::int64_t secondsSinceEpoch);

// The CRC-32 of zlib, PNG and Ethernet (reflected polynomial 0xEDB88320), continued from
// `crc`, the CRC of the bytes before these: Crc32("123456789") is 0xCBF43926.
std::uint32_t Crc32(std::span<const std::byte> bytes, std::uint32_t crc = 0);

// A tag that stays the same from build to build and sets fonts apart: the CRC-32 of the output
// name, one zero byte and the font's file image.
std::uint32_t ContentTag(std::string_view outputName, std::span<const std::byte> fontImage);

}  // namespace tobrin
