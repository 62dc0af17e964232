#pragma once

#include <array>

namespace tobrin {

// The Unicode character of each byte 0..255 of one single-byte code page.
using CodePageTable = std::array<char16_t, 256>;

// Made by scripts/gen_code_page_tables.py (code_page_tables.cpp).
extern const CodePageTable kCp1252, kCp1250, kCp1251, kCp1253, kCp1254, kCp1255, kCp1256, kCp1257,
    kCp1258, kCp874, kCp437;

}  // namespace tobrin
