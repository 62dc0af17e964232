/*
 * Converts the optional font settings to and from their fixed 24-byte block. One table gives each
 * numeric field its byte, flag bit and range, and checking, encoding and decoding all walk it, so
 * they cannot disagree. Pitch is handled beside the table. Values pass the same range check before
 * they are written and after they are read.
 */
#include "font/font_settings.h"

#include <algorithm>

namespace tobrin {
namespace {

constexpr std::array<std::byte, 3> kTag{std::byte{'T'}, std::byte{'B'}, std::byte{'S'}};
constexpr std::size_t kVersionAt = 3;
constexpr std::size_t kFieldsSetAt = 4;

// One stored field: its byte in the block, its bit in the set-fields byte, its range.
struct StoredField {
  std::optional<int> FontSettings::*Member;
  std::size_t At;
  std::uint8_t Bit;
  int Minimum, Maximum;
};
// Kept out of the table because its member holds a Spacing, not an int. Byte 6 and bit 1 are
// therefore taken, and a new row must not use them.
constexpr std::size_t kPitchAt = 6;
constexpr std::uint8_t kPitchBit = 1u << 1;
constexpr StoredField kNumberFields[] = {
    {&FontSettings::BaselineRow, 5, 1u << 0, 0, kMaxBaselineRow},
    {&FontSettings::FixedAdvance, 7, 1u << 2, kMinAdvance, kMaxAdvance},
    {&FontSettings::Gap, 8, 1u << 3, 0, kMaxGap},
    {&FontSettings::SpaceAdvance, 9, 1u << 4, kMinAdvance, kMaxAdvance},
    {&FontSettings::PixelSize, 10, 1u << 5, 1, kMaxPixelSize},
};

std::optional<int> InRange(std::optional<int> value, int minimum, int maximum) {
  if (value && *value >= minimum && *value <= maximum) return value;
  return std::nullopt;
}

// An empty pitch equals neither value and stays empty.
std::optional<Spacing> KnownPitch(std::optional<Spacing> pitch) {
  if (pitch == Spacing::Proportional || pitch == Spacing::Fixed) return pitch;
  return std::nullopt;
}

}  // namespace

FontSettings ValidSettings(const FontSettings& settings) {
  FontSettings valid;
  for (const StoredField& field : kNumberFields) {
    valid.*field.Member = InRange(settings.*field.Member, field.Minimum, field.Maximum);
  }
  valid.Pitch = KnownPitch(settings.Pitch);
  return valid;
}

SettingsBlock EncodeSettingsBlock(const FontSettings& settings) {
  SettingsBlock block{};
  // Checked before the narrowing to one byte: a PixelSize of 300 would otherwise be stored as 44.
  const FontSettings valid = ValidSettings(settings);
  if (valid.Empty()) return block;
  std::copy(kTag.begin(), kTag.end(), block.begin());
  block[kVersionAt] = std::byte{kSettingsBlockVersion};
  std::uint8_t fieldsSet = 0;
  for (const StoredField& field : kNumberFields) {
    // The flag bit tells a stored 0 from an unset field. BaselineRow 12 and Gap 0 give flags 1 + 8
    // = 9, byte 5 = 12 and byte 8 = 0.
    if (const std::optional<int> value = valid.*field.Member) {
      fieldsSet |= field.Bit;
      block[field.At] = static_cast<std::byte>(*value);
    }
  }
  if (valid.Pitch) {
    fieldsSet |= kPitchBit;
    block[kPitchAt] = static_cast<std::byte>(*valid.Pitch);
  }
  block[kFieldsSetAt] = std::byte{fieldsSet};
  return block;
}

FontSettings DecodeSettingsBlock(std::span<const std::byte, kSettingsBlockSize> block) {
  if (!std::equal(kTag.begin(), kTag.end(), block.begin())) return {};
  // Higher versions are accepted, since they keep the meaning of these bytes.
  if (std::to_integer<int>(block[kVersionAt]) < 1) return {};
  const auto fieldsSet = std::to_integer<std::uint8_t>(block[kFieldsSetAt]);
  FontSettings read;
  for (const StoredField& field : kNumberFields) {
    if ((fieldsSet & field.Bit) != 0) read.*field.Member = std::to_integer<int>(block[field.At]);
  }
  if ((fieldsSet & kPitchBit) != 0) {
    // The enum can hold any byte value, so an unknown pitch survives this cast and is dropped by
    // ValidSettings below.
    read.Pitch = static_cast<Spacing>(std::to_integer<std::uint8_t>(block[kPitchAt]));
  }
  return ValidSettings(read);
}

}  // namespace tobrin
