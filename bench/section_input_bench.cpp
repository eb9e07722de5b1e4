// Speed of the general-section and plate-girder grids' core: layout and read,
// and store, of 3000 sections with their L and R ends.
#include <benchmark/benchmark.h>

#include "app/input/general_section_input.h"
#include "app/input/plate_girder_input.h"
#include "model/derive_sections.h"
#include "model/init.h"

namespace {

using namespace girvane;

// Makes a new file with the given number of sections, each 0.5 m long and the first two of kind 0,
// then sizes the check table and gives both ends of every section the same plate-girder values in
// both states.
DataSet ManySections(int sections) {
  DataSet ds;
  InitNewFile(ds);
  ds.GirderHeightMode = 1.0;
  ds.SectionCount = sections;
  ds.Sections.assign(static_cast<std::size_t>(sections) + 1, SectionRecord{});
  for (int i = 0; i < sections; ++i) {
    SectionRecord& s = ds.Sections[static_cast<std::size_t>(i)];
    s.Name = "S" + std::to_string(i + 1);
    s.Kind = i < 2 ? 0 : 2;
    s.Length = 0.5;
  }
  SizeSectCheckData(ds);
  // There are two sides per section, so 3000 sections give 6000 sides, each filled for states 0
  // and 1.
  for (std::size_t side = 0; side < 2 * static_cast<std::size_t>(sections); ++side) {
    for (std::size_t state = 0; state < 2; ++state) {
      SectCheckRecord& r = ds.SectCheckData(state, side);
      r.GradeUpper = r.GradeLower = r.GradeWeb = 3;
      // The modulo binds before the multiplication, so the upper flange width cycles 0.45, 0.46,
      // 0.47: side 5 gives 5 % 3 = 2 and a width of 0.47.
      r.Bfu = 0.45 + side % 3 * 0.01;
      r.Tfu = 0.022;
      r.Bfl = 0.5;
      r.Tfl = 0.028;
      r.Hwl = 2.45;
      r.Tw = 0.012;
      r.Lu = r.Ll = 5;
      r.I = 0.05;
      r.As = 0.03;
      r.Yfu = r.Yfl = 1.25;
      r.Ywu = r.Ywl = 1.2;
      // All four allowable normal stresses get the same value.
      r.SigmaTua = r.SigmaCua = r.SigmaTla = r.SigmaCla = 210000;
      r.TauA = 120000;
      r.HeightCorrection = 1;
    }
  }
  return ds;
}

void BM_GeneralSectionsLayoutAndRead3000(benchmark::State& state) {
  DataSet ds = ManySections(3000);
  for (auto _ : state) {
    // A fresh sheet each iteration keeps the layout inside the timing.
    Sheet sheet;
    SetSpreadInSectOG(ds, sheet);
    ReadInSectOG(ds, sheet);
    // Reading a cell of row 6000 keeps the result in use.
    benchmark::DoNotOptimize(sheet.text(OGColI, 6000));
  }
}
BENCHMARK(BM_GeneralSectionsLayoutAndRead3000)->Unit(benchmark::kMillisecond);

void BM_GeneralSectionsStore3000(benchmark::State& state) {
  DataSet ds = ManySections(3000);
  // The sheet is laid out and read once, so the loop times only the store, repeated on the same
  // sheet and data.
  Sheet sheet;
  SetSpreadInSectOG(ds, sheet);
  ReadInSectOG(ds, sheet);
  for (auto _ : state) benchmark::DoNotOptimize(WriteInSectOG(ds, sheet));
}
BENCHMARK(BM_GeneralSectionsStore3000)->Unit(benchmark::kMillisecond);

void BM_PlateGirderLayoutAndRead3000(benchmark::State& state) {
  DataSet ds = ManySections(3000);
  for (auto _ : state) {
    Sheet sheet;
    SetSpreadInSectIG(ds, sheet);
    // The same third argument, 1, is passed to both the read here and the write.
    ReadInSectIG(ds, sheet, 1);
    benchmark::DoNotOptimize(sheet.text(IGColBfu, 6000));
  }
}
BENCHMARK(BM_PlateGirderLayoutAndRead3000)->Unit(benchmark::kMillisecond);

void BM_PlateGirderStore3000(benchmark::State& state) {
  DataSet ds = ManySections(3000);
  Sheet sheet;
  SetSpreadInSectIG(ds, sheet);
  ReadInSectIG(ds, sheet, 1);
  // As with the general sections, only WriteInSectIG is timed, after a single layout and read.
  for (auto _ : state) benchmark::DoNotOptimize(WriteInSectIG(ds, sheet, 1));
}
BENCHMARK(BM_PlateGirderStore3000)->Unit(benchmark::kMillisecond);

}  // namespace
