/*
 * Builds the description of a font as text, without printing it. InfoText writes the document's
 * own fields, has SettingsText add the baseline and spacing lines, and closes with the ROM cost.
 * SettingsText takes settings and a rule instead of a document, so it also serves fonts that
 * InfoText does not describe.
 */
#include "cli/info_text.h"

#include <algorithm>
#include <sstream>

#include "cli/printable_text.h"
#include "export/c_source_writer.h"
#include "font/advance_rule.h"
#include "font/cell_size.h"

namespace tobrin::cli {
namespace {

// The value in effect, marked when it is the default rather than a stored setting.
std::string Setting(int value, bool stored) {
  return std::to_string(value) + (stored ? "" : " (default)");
}

}  // namespace

std::string SettingsText(const FontSettings& settings, const AdvanceRule& rule) {
  // The printed spacing values come from the rule, and the stored settings only decide whether
  // "(default)" follows: a gap of 1 that is not stored shows as "1 (default)". The baseline and
  // the strike are printed from the stored settings themselves.
  const FontSettings stored = ValidSettings(settings);
  std::ostringstream text;
  text << "Baseline row: "
       << (stored.BaselineRow ? std::to_string(*stored.BaselineRow) : std::string("not set"))
       << '\n'
       << "Pitch: " << (rule.Pitch == Spacing::Fixed ? "fixed" : "proportional")
       << (stored.Pitch ? "" : " (default)") << '\n'
       << "Fixed advance: " << Setting(rule.FixedAdvance, stored.FixedAdvance.has_value()) << '\n'
       << "Gap: " << Setting(rule.Gap, stored.Gap.has_value()) << '\n'
       << "Space advance: " << Setting(rule.SpaceAdvance, stored.SpaceAdvance.has_value()) << '\n';
  if (stored.PixelSize) text << "Strike: " << *stored.PixelSize << " pixels per em\n";
  return text.str();
}

namespace {

// Ink outside the cell does not count. The clamp keeps the coordinates below kMaxCellSide whatever
// size the document holds, and a zero or negative side leaves nothing to look at, so the answer is
// no.
bool HasInkInCell(const GlyphRecord& record, const FontParams& params) {
  const int width = std::clamp(params.CellWidth, 0, kMaxCellSide);
  const int height = std::clamp(params.CellHeight, 0, kMaxCellSide);
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y)
      if (record.IsInk(x, y)) return true;
  return false;
}

const char* YesNo(int flag) { return flag != 0 ? "yes" : "no"; }

}  // namespace

std::string InfoText(const FontDocument& doc) {
  int inked = 0;
  // Each record adds at most one, so this counts glyphs and not pixels.
  for (const GlyphRecord& record : doc.Glyphs) inked += HasInkInCell(record, doc.Params) ? 1 : 0;

  const FontParams& p = doc.Params;
  std::ostringstream text;
  text << "Face name: " << PrintableText(TextOf(doc.FontName)) << '\n'
       << "Size: " << p.FontSize << '\n'
       << "Bold: " << YesNo(p.Bold) << '\n'
       << "Italic: " << YesNo(p.Italic) << '\n'
       << "Charset: " << p.Charset << '\n'
       << "Cell: " << p.CellWidth << " x " << p.CellHeight << '\n'
       << "Output name: " << PrintableText(TextOf(doc.OutFileName)) << '\n'
       << "Glyphs with ink: " << inked << '\n';
  text << SettingsText(doc.Settings, AdvanceRuleOf(doc));
  const RomCost rom = ExportRomCost(doc);
  text << "ROM: " << rom.Total() << " bytes on a 32-bit target (bitmaps " << rom.Bitmaps
       << ", character info " << rom.CharInfo << ", font structures " << rom.Structures << ")\n";
  return text.str();
}

}  // namespace tobrin::cli
