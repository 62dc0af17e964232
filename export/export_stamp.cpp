/*
 * Works out the tag numbers and time texts of generated files: clocks give the changing ones, a
 * CRC and a given count of seconds the repeatable ones. A value accepted by ParseSourceDateEpoch
 * is in range for UtcTimeStamp.
 */
#include "export/export_stamp.h"

#include <array>
#include <chrono>
#include <ctime>

namespace tobrin {
namespace {

// 9999-12-31 23:59:59 UTC: four-digit years only, and far inside every time_t and tm.
constexpr std::int64_t kLastSecondOfYear9999 = 253402300799;

constexpr std::array<std::uint32_t, 256> kCrcTable = [] {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int bit = 0; bit < 8; ++bit) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}();

}  // namespace

std::uint32_t ExportTickCount() {
  const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count();
  // The count wraps to 0 after 2^32 ms, about 49.7 days.
  return static_cast<std::uint32_t>(ms);
}

std::string LocalTimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) return {};
  char text[128];
  const std::size_t length = std::strftime(text, sizeof text, "%x %X", &local);
  return std::string(text, length);
}

std::optional<std::int64_t> ParseSourceDateEpoch(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::int64_t seconds = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    seconds = seconds * 10 + (c - '0');
    // Checked after each digit, so the multiplication cannot overflow however long the text is.
    if (seconds > kLastSecondOfYear9999) return std::nullopt;
  }
  return seconds;
}

std::string UtcTimeStamp(std::int64_t secondsSinceEpoch) {
  const auto time = static_cast<std::time_t>(secondsSinceEpoch);
  std::tm utc{};
  if (gmtime_r(&time, &utc) == nullptr) return {};
  char text[32];
  const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
  return std::string(text, length);
}

std::uint32_t Crc32(std::span<const std::byte> bytes, std::uint32_t crc) {
  // Inverting on entry undoes the inversion on return, so a CRC taken over two pieces in turn
  // equals that of the whole.
  crc = ~crc;
  for (const std::byte b : bytes)
    crc = kCrcTable[(crc ^ static_cast<std::uint32_t>(b)) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

std::uint32_t ContentTag(std::string_view outputName, std::span<const std::byte> fontImage) {
  const std::uint32_t nameCrc =
      Crc32(std::as_bytes(std::span(outputName.data(), outputName.size())));
  // Marks where the name ends: without it, name "ab" with image "c" would give the same tag as "a"
  // with "bc".
  const std::byte separator{0};
  return Crc32(fontImage, Crc32(std::span(&separator, 1), nameCrc));
}

}  // namespace tobrin
