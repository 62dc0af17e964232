/*
 * Supplies export tests with fixture fonts, with the decoded font each should give, and with
 * helpers that run compilers over the generated files. PatternGlyph draws the glyphs of both
 * fixtures; the Expected functions turn a font into advances and ink pixels, with y counted from
 * the baseline row, and DrawLine and PreviewLine place such pixels along a line of text in the
 * same coordinates. The compiler helpers take a directory and caller's flags: CCompileProblems,
 * CxxCompileProblems and SectionOfSymbol need the source to be there already, while Check32BitSize
 * and CompileAndDump write the files they are given first.
 */
#include "tests/support/export_check.h"

#include <fstream>
#include <sstream>

#include "draw/text_line.h"
#include "font/advance_rule.h"
#include "font/code_pages.h"
#include "font/exported_codes.h"
#include "tests/support/run_program.h"

namespace tobrin::testing {
namespace {

// TOBRIN_C_COMPILER, when the build defines it, names the compiler for all C helpers here;
// CxxCompileProblems chooses its own in the same way.
std::string CCompiler() {
#ifdef TOBRIN_C_COMPILER
  return TOBRIN_C_COMPILER;
#else
  return "cc";
#endif
}

// A glyph that depends on its code: a box of its own size and place with ink in its corners
// and a scattered pattern inside.
GlyphBits PatternGlyph(char32_t code) {
  GlyphBits bits;
  // Besides the space, each multiple of 17 (34, 51, 68 and so on) stays blank, so the fixtures
  // also hold empty glyphs in the middle of a range.
  if (code == ' ' || code % 17 == 0) return bits;
  const unsigned c = static_cast<unsigned>(code);
  // For 'A' (65): left 2, top 1, width 1 + 455 % 9 = 6, height 1 + 325 % 10 = 6. The formulas
  // reach at most 2 + 9 = 11 columns and 3 + 10 = 13 rows, which the fixture cell has to hold.
  int left = static_cast<int>(c % 3), top = static_cast<int>(c % 4);
  int width = 1 + static_cast<int>(c * 7 % 9), height = 1 + static_cast<int>(c * 5 % 10);
  // 'M' inks the whole cell, and 'j' below runs down to its last row, so the cell's edges are
  // covered too.
  if (code == 'M') left = 0, top = 0, width = kFixtureCellWidth, height = kFixtureCellHeight;
  if (code == 'j') left = 0, top = 3, width = 2, height = kFixtureCellHeight - 3;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Inked corners make the ink touch all four sides of the box, so its size is also the extent
      // of the ink, whatever the pattern inside does.
      const bool corner = (x == 0 || x == width - 1) && (y == 0 || y == height - 1);
      // Unsigned arithmetic wraps by definition, so a code gives the same pattern on every run.
      const unsigned hash = (c * 2654435761u) ^ static_cast<unsigned>(x * 73 + y * 151);
      if (corner || code == 'M' || (hash >> 7) % 3 == 0) bits.SetInk(left + x, top + y, true);
    }
  }
  // Counted from the cell's corner and not from the box: 'A' gets 2 + 6 = 8 columns and 1 + 6 = 7
  // rows.
  bits.Width = static_cast<std::uint8_t>(left + width);
  bits.Height = static_cast<std::uint8_t>(top + height);
  return bits;
}

DecodedFont ExpectedFromDocument(const FontDocument& doc, bool unicode) {
  const AdvanceRule rule = AdvanceRuleOf(doc);
  // Without a baseline row the whole cell lies above the baseline. With ascent 10, row 9 becomes y
  // = -1 and row 10 becomes y = 0.
  const int ascent = doc.Settings.BaselineRow.value_or(doc.CellRows());
  DecodedFont font;
  for (int code = kFirstExportedCode; code <= kLastExportedCode; ++code) {
    const GlyphRecord& record = doc.Glyph(code);
    DecodedGlyph glyph;
    glyph.Advance = rule.Advance(record);
    for (int x = 0; x < doc.CellColumns(); ++x)
      for (int y = 0; y < doc.CellRows(); ++y)
        if (record.IsInk(x, y)) glyph.Ink.insert({x, y - ascent});
    char32_t number = static_cast<char32_t>(code);
    if (unicode) {
      // Codes for which no character comes back are left out of the Unicode result; the byte-code
      // result keeps every exported code.
      const std::optional<char32_t> character =
          UnicodeOfCode(doc.Params.Charset, code, !glyph.Ink.empty());
      if (!character) continue;
      number = *character;
    }
    font.emplace(number, glyph);  // the lower code keeps a character two codes share
  }
  return font;
}

// Binary mode keeps CR LF and LF as they are in text, and the temporary stream closes the file
// before a compiler is started on it.
void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

}  // namespace

std::unique_ptr<FontDocument> CodePageFixture(int charset) {
  auto doc = std::make_unique<FontDocument>();
  ClearGlyphTable(*doc);
  StoreText(doc->FontName, "Fixture Sans");
  // The cell and the baseline are set before the loop because MeasureGlyph is given the document
  // along with the record.
  doc->Params = FontParams{kFixtureCellWidth, kFixtureCellHeight, 9, 0, 0, charset};
  doc->Settings.BaselineRow = kFixtureAscent;
  for (int code = kFirstExportedCode; code <= kLastExportedCode; ++code) {
    GlyphRecord& record = doc->Glyph(code);
    record = RecordOf(PatternGlyph(static_cast<char32_t>(code)));
    MeasureGlyph(*doc, record);
  }
  return doc;
}

ExportFont UnicodeFixture() {
  ExportFont font;
  font.Name = "Fixture Unicode";
  font.PointSize = 9;
  font.UnicodeFont = true;
  font.CellWidth = kFixtureCellWidth;
  font.CellHeight = kFixtureCellHeight;
  font.Ascent = kFixtureAscent;
  // The runs are added in ascending order and do not overlap, so font.Chars is sorted by code
  // without duplicates; put a new run in its place.
  std::vector<char32_t> codes;
  for (char32_t c = 0x20; c <= 0x7E; ++c) codes.push_back(c);
  for (char32_t c = 0xA0; c <= 0xFF; ++c) codes.push_back(c);
  for (char32_t c = 0x391; c <= 0x3C9; ++c)
    if (c != 0x3A2) codes.push_back(c);  // no character at U+03A2
  for (char32_t c = 0x400; c <= 0x45F; ++c) codes.push_back(c);
  codes.push_back(0x20AC);
  for (char32_t code : codes) {
    const GlyphBits bits = PatternGlyph(code);
    // A blank glyph advances by 4, any other by one column more than its width: 'A', 8 wide,
    // advances by 9.
    font.Chars.push_back({code, 0, bits, bits.Width == 0 ? 4 : bits.Width + 1});
  }
  return font;
}

DecodedFont ExpectedByteCodes(const FontDocument& doc) { return ExpectedFromDocument(doc, false); }
DecodedFont ExpectedUnicode(const FontDocument& doc) { return ExpectedFromDocument(doc, true); }

// Takes each advance as stored in the ExportChar; no AdvanceRule is applied, unlike in
// ExpectedFromDocument.
DecodedFont ExpectedOf(const ExportFont& font) {
  DecodedFont decoded;
  for (const ExportChar& c : font.Chars) {
    DecodedGlyph glyph;
    glyph.Advance = c.Advance;
    for (int x = 0; x < font.CellWidth; ++x)
      for (int y = 0; y < font.CellHeight; ++y)
        if (c.Glyph.IsInk(x, y)) glyph.Ink.insert({x, y - font.Ascent});
    decoded.emplace(c.Code, glyph);
  }
  return decoded;
}

PixelSet DrawLine(const DecodedFont& font, std::span<const char32_t> text) {
  PixelSet line;
  int pen = 0;
  for (char32_t c : text) {
    const auto glyph = font.find(c);
    // A character the font lacks is skipped and does not move the pen.
    if (glyph == font.end()) continue;
    for (const auto& [x, y] : glyph->second.Ink) line.insert({pen + x, y});
    pen += glyph->second.Advance;
  }
  return line;
}

// Each element of bytes is a code of the document, not a Unicode character. The positions come
// from LayOutText, where DrawLine adds up the advances itself; both measure y from the baseline,
// so their results can be compared directly.
PixelSet PreviewLine(const FontDocument& doc, std::span<const char32_t> bytes) {
  std::vector<int> codes;
  for (char32_t b : bytes) codes.push_back(static_cast<int>(b));
  const draw::TextLayout layout = draw::LayOutText(doc, codes, AdvanceRuleOf(doc));
  const int ascent = doc.Settings.BaselineRow.value_or(doc.CellRows());
  PixelSet line;
  for (const draw::PlacedGlyph& placed : layout.Glyphs) {
    const GlyphRecord& record = doc.Glyph(placed.Code);
    // Only the placed columns and rows are read; ink of the record outside them is not drawn.
    for (int x = 0; x < placed.Columns; ++x)
      for (int y = 0; y < placed.Rows; ++y)
        if (record.IsInk(x, y)) line.insert({placed.X + x, y - ascent});
  }
  return line;
}

// An unknown key gives an empty vector, the same as a row that has no numbers.
std::vector<long long> CompiledDump::First(const std::string& key) const {
  const auto row = Rows.find(key);
  return row == Rows.end() ? std::vector<long long>{} : row->second;
}

std::string CCompileProblems(const std::filesystem::path& dir, const std::string& source,
                             const std::vector<std::string>& flags) {
  std::vector<std::string> compile = {CCompiler()};
  compile.insert(compile.end(), flags.begin(), flags.end());
  compile.insert(compile.end(), {"-fsyntax-only", "-I", dir.string(), (dir / source).string()});
  const ProgramResult built = RunProgram(compile, dir);
  // An empty text means success. Warnings alone leave the exit code at 0 and are dropped, so pass
  // -Werror to have them reported.
  return built.ExitCode == 0 ? std::string() : "compiler failed: " + built.Err;
}

std::string SectionOfSymbol(const std::filesystem::path& dir, const std::string& source,
                            const std::vector<std::string>& flags, const std::string& symbol) {
  std::vector<std::string> compile = {CCompiler()};
  compile.insert(compile.end(), flags.begin(), flags.end());
  const std::string object = (dir / (source + ".o")).string();
  compile.insert(compile.end(), {"-c", "-I", dir.string(), (dir / source).string(), "-o", object});
  const ProgramResult built = RunProgram(compile, dir);
  // Errors come back in place of the section name, so a test that compares the result with a
  // section fails and shows the message.
  if (built.ExitCode != 0) return "compiler failed: " + built.Err;
  // objdump -t: "address flags section size name", the flags holding spaces.
  std::istringstream table(RunProgram({"objdump", "-t", object}, dir).Out);
  for (std::string line; std::getline(table, line);) {
    std::istringstream fields(line);
    std::vector<std::string> words;
    for (std::string word; fields >> word;) words.push_back(word);
    // Counted from the end, because the flags make a varying number of words: in "0000 g O .rodata
    // 0010 Font" the third word from the end is ".rodata".
    if (words.size() >= 4 && words.back() == symbol) return words[words.size() - 3];
  }
  return "no symbol " + symbol;
}

std::string CxxCompileProblems(const std::filesystem::path& dir, const std::string& source,
                               const std::vector<std::string>& flags) {
#ifdef TOBRIN_CXX_COMPILER
  std::vector<std::string> compile = {TOBRIN_CXX_COMPILER};
#else
  std::vector<std::string> compile = {"c++"};
#endif
  compile.insert(compile.end(), flags.begin(), flags.end());
  compile.insert(compile.end(), {"-fsyntax-only", "-I", dir.string(), (dir / source).string()});
  const ProgramResult built = RunProgram(compile, dir);
  return built.ExitCode == 0 ? std::string() : "compiler failed: " + built.Err;
}

std::string Check32BitSize(const std::filesystem::path& dir,
                           const std::map<std::string, std::string>& files,
                           const std::string& includes, const std::string& sizeExpression,
                           long long bytes, const std::vector<std::string>& flags) {
  for (const auto& [name, text] : files) WriteText(dir / name, text);
  // A wrong size makes the array length -1, which no C compiler accepts. The size is thus checked
  // while compiling, and no 32-bit program has to run.
  WriteText(dir / "size32.c", includes + "\ntypedef char rom_size_check[(" + sizeExpression +
                                  ") == " + std::to_string(bytes) + "LL ? 1 : -1];\n");
  // With -fsyntax-only nothing is linked, so -m32 needs no 32-bit libraries here.
  std::vector<std::string> compile = {CCompiler(), "-m32", "-ffreestanding", "-std=c99",
                                      "-fsyntax-only"};
  compile.insert(compile.end(), flags.begin(), flags.end());
  compile.insert(compile.end(), {"-I", dir.string(), (dir / "size32.c").string()});
  const ProgramResult built = RunProgram(compile, dir);
  return built.ExitCode == 0 ? std::string() : "32-bit size check failed: " + built.Err;
}

ExportResult ExportAs(const FontDocument& doc, std::string_view formatId,
                      const std::string& outputName, const FormatOptions& options,
                      const UnicodeFont* unicode) {
  const FileFormat* format = FindFileFormat(formatId);
  // An unknown id becomes a refused result that names it, so the caller handles it like any other
  // refusal.
  if (format == nullptr) return Refused("no format " + std::string(formatId));
  ExportJob job;
  // The job only borrows doc and unicode by pointer; both belong to the caller and outlive the
  // Write call.
  job.Doc = &doc;
  job.OutputName = outputName;
  job.Options = options;
  job.Unicode = unicode;
  return format->Write(job);
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
  WriteText(path, text);
}

std::vector<std::string> StrictCFlags() { return {"-std=c99", "-Wall", "-Wextra", "-Werror"}; }

CompiledDump CompileAndDump(const std::filesystem::path& dir,
                            const std::map<std::string, std::string>& files,
                            const std::vector<std::string>& flags) {
  // Only dump.c is compiled, so it must be among files or already in dir, and it has to include
  // whatever else it reads.
  for (const auto& [name, text] : files) WriteText(dir / name, text);
  CompiledDump dump;
  std::vector<std::string> compile = {CCompiler()};
  compile.insert(compile.end(), flags.begin(), flags.end());
  compile.insert(compile.end(),
                 {"-I", dir.string(), (dir / "dump.c").string(), "-o", (dir / "dump").string()});
  const ProgramResult built = RunProgram(compile, dir);
  if (built.ExitCode != 0) {
    dump.Diagnostics = built.Err;
    return dump;
  }
  const ProgramResult ran = RunProgram({(dir / "dump").string()}, dir);
  if (ran.ExitCode != 0) {
    dump.Diagnostics = "the dump program failed: " + ran.Err;
    return dump;
  }
  std::istringstream lines(ran.Out);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string key;
    fields >> key;
    std::vector<long long> values;
    // Reading stops at the first word that is no number: "size 12 16" gives the key "size" with 12
    // and 16.
    for (long long v; fields >> v;) values.push_back(v);
    dump.Rows.emplace(key, values);
  }
  // Set last, after the program has ended with 0 and its output is read; the earlier returns leave
  // a text in Diagnostics instead.
  dump.Ok = true;
  return dump;
}

}  // namespace tobrin::testing
