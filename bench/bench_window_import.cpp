// The Import font command as the window runs it once the dialog has answered: the font
// opened, codes 0..255 drawn and scanned, W and H set, the map and editor drawn, the name
// composed and code 0 selected. It has no progress display, so it must feel immediate.
// Target: below 100 ms a command. Runs offscreen.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "font/font_document.h"
#include "main_futil/main_form.h"
#include "tests/support/window_stand_ins.h"

namespace {

// The font dialog always answers with one font; the question about unsaved changes, No.
class ChosenFont : public tobrin::testing::NoDialogs {
 public:
  explicit ChosenFont(tobrin::FontChoice choice) : choice_(std::move(choice)) {}
  std::optional<tobrin::FontChoice> ChooseFont(QWidget*, const tobrin::FontChoice&) override {
    return choice_;
  }
  // Each import lets the previous one's unsaved changes go.
  Answer AskWarning(QWidget*, const QString&, bool) override { return Answer::No; }

 private:
  tobrin::FontChoice choice_;
};

using tobrin::testing::EnsureApplication;

void BM_WindowImport(benchmark::State& state) {
  EnsureApplication();
  tobrin::FontChoice choice;
  choice.Family = "DejaVu Sans";
  choice.PointSize = static_cast<int>(state.range(0));
  auto doc = std::make_unique<tobrin::FontDocument>();
  ChosenFont dialogs(choice);
  tobrin::TMainForm window(*doc, dialogs);
  window.btnFontImportClick();  // the first one also loads fontconfig's configuration
  if (tobrin::TextOf(doc->FontName) != "DejaVu_Sans") {
    state.SkipWithError("DejaVu Sans could not be imported");
    return;
  }
  for (auto _ : state) {
    window.btnFontImportClick();
    benchmark::DoNotOptimize(doc->Glyph('A').Width);
  }
}
BENCHMARK(BM_WindowImport)->Arg(8)->Arg(12)->Arg(24)->Unit(benchmark::kMillisecond);

}  // namespace
