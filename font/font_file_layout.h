#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "font/font_document.h"

// The .tbrn file described once, as data: one row per field with its place in the file and
// the document member it holds, in the manner of a frame description. The reader and the
// writer both walk this table, so no field can lie at one offset for the one and at another
// for the other. Integers are little-endian in the file.
namespace tobrin {

enum class FieldCoding {
  Signature,  // FileSignature: written as it is, tested by the reader before anything else
  Bytes,      // copied byte for byte between the file and the document
  Int32,      // a signed 32-bit integer, little-endian in the file
  Settings,   // the FontSettings member through EncodeSettingsBlock / DecodeSettingsBlock
};

struct FontFileField {
  std::size_t Offset;  // in the file
  std::size_t Size;    // in the file, and in the document but for the settings block
  std::string_view Name;
  FieldCoding Coding;
  std::size_t DocumentOffset;  // of the member in FontDocument; unused for the signature
};

static_assert(std::is_standard_layout_v<FontDocument>, "the layout addresses members by offset");

namespace file_layout_detail {
constexpr std::size_t ParamAt(std::size_t member) {
  return offsetof(FontDocument, Params) + member;
}
}  // namespace file_layout_detail

inline constexpr std::array<FontFileField, 11> kFontFileLayout{{
    // The signature's first 40 bytes; a reader before the settings tests only 33 of them.
    {0, 40, "signature", FieldCoding::Signature, 0},
    // All zero when no setting is made, as the signature's tail always was.
    {40, 24, "Settings", FieldCoding::Settings, offsetof(FontDocument, Settings)},
    {64, 256, "FontName", FieldCoding::Bytes, offsetof(FontDocument, FontName)},
    {320, 256, "OutFileName", FieldCoding::Bytes, offsetof(FontDocument, OutFileName)},
    {576, 4, "CellWidth", FieldCoding::Int32,
     file_layout_detail::ParamAt(offsetof(FontParams, CellWidth))},
    {580, 4, "CellHeight", FieldCoding::Int32,
     file_layout_detail::ParamAt(offsetof(FontParams, CellHeight))},
    {584, 4, "FontSize", FieldCoding::Int32,
     file_layout_detail::ParamAt(offsetof(FontParams, FontSize))},
    {588, 4, "Bold", FieldCoding::Int32, file_layout_detail::ParamAt(offsetof(FontParams, Bold))},
    {592, 4, "Italic", FieldCoding::Int32,
     file_layout_detail::ParamAt(offsetof(FontParams, Italic))},
    {596, 4, "Charset", FieldCoding::Int32,
     file_layout_detail::ParamAt(offsetof(FontParams, Charset))},
    {600, 263168, "GlyphTable", FieldCoding::Bytes, offsetof(FontDocument, Glyphs)},
}};

// The row of that name. Meant for constant expressions, where a name that is not in the table
// does not compile.
constexpr const FontFileField& FontFileFieldNamed(std::string_view name) {
  for (const FontFileField& field : kFontFileLayout) {
    if (field.Name == name) return field;
  }
  throw "no field of that name in the .tbrn layout";
}

// Each row is as large as the member it holds.
static_assert(FontFileFieldNamed("FontName").Size == sizeof(TextField));
static_assert(FontFileFieldNamed("OutFileName").Size == sizeof(TextField));
static_assert(FontFileFieldNamed("GlyphTable").Size == sizeof(GlyphTable));
static_assert(FontFileFieldNamed("CellWidth").Size == sizeof(std::int32_t));
static_assert(FontFileFieldNamed("Settings").Size == kSettingsBlockSize);
static_assert(sizeof(FontParams) == 6 * sizeof(std::int32_t));

}  // namespace tobrin
