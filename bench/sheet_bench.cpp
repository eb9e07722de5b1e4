// Speed of the grid model: filling a long input table the way a window's
// layout and read do, and pasting a large block into it.
#include <benchmark/benchmark.h>

#include <string>

#include "draw/sheet.h"
#include "quiet_ui.h"

namespace {

using namespace girvane;

using testing::QuietUi;

// Layout and read of a table of `rows` records in 12 columns: a static
// number, a list, numbers, a name, a box; the values of every record.
void FillSheet(Sheet& sheet, int rows) {
  sheet.setColumnCount(12);
  sheet.setRowCount(rows + 2);
  const CellFormat kinds = ListCell("手延機\t連結構\t主桁");
  for (int r = 3; r <= rows + 2; ++r) {
    sheet.setFormat(Block(1, r), StaticCell());
    sheet.setBackground(Block(1, r), RgbGrey);
    sheet.setAlignment(Block(1, r), HAlign::Center);
    sheet.setNumber(1, r, r - 2);
    sheet.setFormat(Block(2, r), kinds);
    sheet.setListIndex(2, r, 2);
    sheet.setFormat(Block(3, r, 10, r), NumberCell(4));
    for (int c = 3; c <= 10; ++c) sheet.setNumber(c, r, r * 0.125 + c);
    sheet.setFormat(Block(11, r), TextCell(8));
    sheet.setText(11, r, "格点" + std::to_string(r));
    sheet.setFormat(Block(12, r), CheckCell());
    sheet.setChecked(12, r, r % 3 == 0);
  }
}

void BM_SheetFill6000x12(benchmark::State& state) {
  for (auto _ : state) {
    Sheet sheet;
    FillSheet(sheet, 6000);
    benchmark::DoNotOptimize(sheet.text(5, 6000));
  }
}
BENCHMARK(BM_SheetFill6000x12)->Unit(benchmark::kMillisecond);

void BM_SheetPaste3000x8(benchmark::State& state) {
  Sheet source;
  FillSheet(source, 3000);
  // Columns 5 to 12: numbers, a name and a box.
  const std::string text = source.copy(Block(5, 3, 12, 3002));
  QuietUi ui;
  for (auto _ : state) {
    state.PauseTiming();
    Sheet sheet;
    FillSheet(sheet, 3000);
    sheet.clear(Block(2, 3, 12, 3002));
    state.ResumeTiming();
    benchmark::DoNotOptimize(sheet.paste(Block(5, 3), text, ui));
  }
}
BENCHMARK(BM_SheetPaste3000x8)->Unit(benchmark::kMillisecond);

}  // namespace
