#include "legacy_project_file.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <stdexcept>

#include "model/cp932.h"

namespace girvane::testing {

std::size_t LegacyFile::linesOf(std::string_view row) const {
  return static_cast<std::size_t>(std::count(rows.begin(), rows.end(), row));
}

std::size_t LegacyFile::firstLineOf(std::string_view row) const {
  auto it = std::find(rows.begin(), rows.end(), row);
  if (it == rows.end()) throw std::logic_error("no line of row " + std::string(row));
  return static_cast<std::size_t>(it - rows.begin());
}

std::string LegacyFile::withLine(std::size_t n, const std::string& text) const {
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) out += (i == n ? text : lines[i]) + "\r\n";
  return out;
}

namespace {

// Writes the lines of a file; in sentinel mode every item first takes a new
// distinct value into its member.
class Lines {
 public:
  Lines(LegacyFile& file, bool sentinel) : file_(file), sentinel_(sentinel) {}

  bool sentinel() const { return sentinel_; }

  void begin(std::string row) {
    row_ = std::move(row);
    line_.clear();
    started_ = false;
  }
  void end() {
    file_.lines.push_back(line_);
    file_.rows.push_back(row_);
  }

  void b(Byte& v) {
    if (sentinel_) v = static_cast<Byte>(1 + next() % 255);
    put(std::to_string(v));
  }
  void fixed(Byte& v, Byte value) {
    if (sentinel_) v = value;
    put(std::to_string(v));
  }
  void i(Integer& v) {
    if (sentinel_) v = static_cast<Integer>(-1 - next() % 30000);
    put(std::to_string(v));
  }
  void l(Long& v) {
    if (sentinel_) {
      const Long n = next();
      v = n % 2 ? -(1000 + n) : 1000 + n;
    }
    put(std::to_string(v));
  }
  void fixed(Long& v, Long value) {
    if (sentinel_) v = value;
    put(std::to_string(v));
  }
  void d(Double& v) {
    if (!sentinel_) {
      put(numberText(v));
      return;
    }
    const std::string text = sentinelNumber();
    v = std::strtod(text.c_str(), nullptr);
    put(text);
  }
  void s(String& v) {
    if (sentinel_) v = sentinelText();
    std::optional<std::string> bytes = toCp932(v);
    if (!bytes) throw std::logic_error("text not in code page 932: " + v);
    put("\"" + *bytes + "\"");
  }
  // A value that the current data set no longer keeps.
  void dropped() { put(sentinel_ ? sentinelNumber() : "0"); }

 private:
  long next() { return ++n_; }
  void put(const std::string& text) {
    if (started_) line_ += ",";
    line_ += text;
    started_ = true;
  }
  std::string sentinelNumber() {
    const long n = next();
    switch (++doubles_) {
      case 1: return ".5";
      case 2: return "-.25";
      case 3: return "1E-05";
      default: break;
    }
    const std::string k = std::to_string(n);
    switch (n % 4) {
      case 0: return k + ".75";
      case 1: return "-" + k + ".5";
      case 2: return "." + k + "1";
      default: return k + "E-05";
    }
  }
  std::string sentinelText() {
    const long n = next();
    const std::string k = std::to_string(n);
    switch (n % 3) {
      case 0: return "名前" + k + ", ｶﾅ ①";
      case 1: return " 空白 " + k + " ";
      default: return "x,y" + k;
    }
  }
  static std::string numberText(Double v) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    std::string text(buffer, result.ptr);
    std::replace(text.begin(), text.end(), 'e', 'E');
    return text;
  }

  LegacyFile& file_;
  bool sentinel_;
  long n_ = 0;
  long doubles_ = 0;
  std::string row_;
  std::string line_;
  bool started_ = false;
};

// The rows of the layout, block by block; v is the version being written.
class Layout {
 public:
  Layout(Lines& out, DataSet& ds, const LegacyFileOptions& o)
      : out_(out), ds_(ds), o_(o), v(o.version) {}

  void write() {
    out_.begin("version");
    Byte version = static_cast<Byte>(v);
    out_.fixed(version, version);
    out_.end();
    blockA();
    if (o_.lastBlock >= 'B') blockB();
    if (o_.lastBlock >= 'C' && v >= 5) blockC();
    if (o_.lastBlock >= 'D' && v >= 9) blockD();
    if (o_.lastBlock >= 'E' && v >= 8) blockE();
  }

 private:
  template <typename F>
  void row(const char* name, F&& items) {
    out_.begin(name);
    items();
    out_.end();
  }
  template <typename T>
  void fresh(std::vector<T>& array, Long count, Long slots) {
    if (out_.sentinel() && count > 0) array.assign(static_cast<std::size_t>(slots), T{});
  }
  template <typename T>
  void fresh(Array2<T>& array, std::size_t rows, Long count, Long slots) {
    if (out_.sentinel() && count > 0) array.resize(rows, static_cast<std::size_t>(slots));
  }
  Long count() const { return o_.records; }
  Long ribMax() const { return o_.records > 0 ? o_.records + 1 : o_.records; }
  Long ribCount(Long extra) const { return o_.records > 0 ? o_.records + extra : o_.records; }
  void axis(const char* name, AxisScaleRecord& a) {
    row(name, [&] {
      out_.b(a.Auto);
      out_.d(a.AutoMin);
      out_.d(a.AutoMax);
      out_.d(a.AutoStep);
      out_.d(a.Min);
      out_.d(a.Max);
      out_.d(a.Step);
    });
  }
  void title(const char* name, TitleLineRecord& t) {
    row(name, [&] {
      out_.s(t.FontStyle);
      out_.s(t.FontName);
      out_.l(t.Size);
      out_.s(t.Text);
    });
  }

  void blockA() {
    auto& ds = ds_;
    if (v == 2 || v == 3)
      row("A1", [&] {
        for (auto& f : ds.TreeGroupFlag) out_.b(f);
      });
    if (v >= 4 && v <= 10)
      row("A2", [&] {
        for (auto& f : ds.TreeGroupFlag) out_.b(f);
        out_.b(ds.SectStructStatus);
      });
    if (v >= 11)
      row("A3", [&] {
        for (auto& f : ds.TreeGroupFlag) out_.b(f);
        out_.b(ds.SectStructStatus);
        out_.b(ds.PrintNodeImage);
      });
    if (v >= 2 && v <= 10)
      row("A4", [&] {
        for (int k = 0; k <= 5; ++k) out_.b(ds.CalcDone[k]);
      });
    row("A5", [&] {
      for (int k = 0; k <= 9; ++k) {
        if (k == 6)
          out_.fixed(ds.InputStatus[6], o_.stiffenerStatus);
        else
          out_.b(ds.InputStatus[k]);
      }
    });
    if (v <= 10)
      row("A6", [&] {
        for (int k = 0; k <= 8; ++k) out_.b(ds.OutputStatus[k]);
      });
    if (v >= 11)
      row("A7", [&] {
        for (int k = 0; k <= 9; ++k) out_.b(ds.OutputStatus[k]);
      });
    if (v <= 5)
      row("A8", [&] {
        for (int k = 0; k <= 2; ++k) out_.b(ds.SectInputStatus[k]);
      });
    if (v >= 6 && v <= 9)
      row("A9", [&] {
        for (int k : {0, 1, 2, 4, 5, 6}) out_.b(ds.SectInputStatus[k]);
      });
    if (v >= 10)
      row("A10", [&] {
        for (int k = 0; k <= 6; ++k) out_.b(ds.SectInputStatus[k]);
      });
    row("A11", [&] {
      for (int k = 0; k <= 1; ++k) out_.b(ds.SectOutputStatus[k]);
    });
    row("A12", [&] {
      for (int k = 0; k <= 1; ++k) out_.b(ds.WebInputStatus[k]);
    });
    row("A13", [&] {
      for (int k = 0; k <= 1; ++k) out_.b(ds.WebOutputStatus[k]);
    });
    if (v >= 11) {
      row("A14", [&] {
        for (int k = 0; k <= 5; ++k) out_.b(ds.CalcDone[k]);
      });
      row("A15", [&] {
        for (int k = 0; k <= 9; ++k) out_.b(ds.WebDataReady[k]);
      });
      if (out_.sentinel()) {  // the correction after row A15
        if (ds.SectStructStatus == 0) ds.SectStructStatus = 5;
        if (ds.PrintNodeImage == 0) ds.PrintNodeImage = 20;
      }
    }
    row("A16", [&] { out_.s(ds.ProjectTitle); });
    row("A17", [&] { out_.b(ds.BridgeType); });
    row("A18", [&] { out_.b(ds.LaunchDirection); });
    row("A19", [&] {
      out_.b(ds.ConsiderHeight);
      out_.b(ds.StiffnessInput);
      out_.b(ds.JointPosition);
    });
    row("A20", [&] {
      out_.fixed(ds.WeightPerMember, 1);
      out_.b(ds.WeightPerSection);
      out_.fixed(ds.WeightPerBlock, 1);
      out_.b(ds.WeightConstant);
      out_.d(ds.ConstantWeight);
    });
    row("A21", [&] {
      out_.b(ds.ConcLoadInput);
      out_.b(ds.ConcLoadMode);
    });
    row("A22", [&] {
      out_.b(ds.SteelSpec);
      out_.b(ds.WeatheringSteel);
      out_.b(ds.SteelRegion);
      out_.b(ds.SteelNameMode);
      out_.d(ds.YoungModulus);
    });
    if (v <= 10)
      row("A23", [&] {
        out_.b(ds.NoseElevMode);
        out_.d(ds.NoseElevation);
      });
    if (v >= 11)
      row("A24", [&] {
        out_.b(ds.NoseElevMode);
        out_.d(ds.NoseElevation);
        out_.l(ds.NoseElevNode);
      });
    row("A25", [&] { out_.b(ds.BasicCondSpare1); });
    row("A26", [&] {
      out_.b(ds.BasicCondSpare2);
      out_.d(ds.TurnSafetyFactor);
      out_.b(ds.BasicCondSpare3);
    });
    row("A27", [&] { out_.fixed(ds.MemberCount, o_.members); });
    fresh(ds.Members, ds.MemberCount, ds.MemberCount + 2);
    row("A28", [&] { out_.fixed(ds.MainGirderFirst, 1); });
    row("A29", [&] { out_.fixed(ds.MainGirderLast, 2); });
    if (v >= 11)
      row("A30", [&] {
        out_.d(ds.LengthBeforeMain);
        out_.d(ds.MainGirderLength);
        out_.d(ds.LengthAfterMain);
      });
    row("A31", [&] { out_.d(ds.MemberTotalLength); });
    if (v >= 3)
      row("A32", [&] {
        out_.d(ds.MemberTotalConcLoad);
        out_.d(ds.MemberTotalWeight);
      });
    if (ds.MemberCount > 0) {
      for (Long k = 0; k <= ds.MemberCount; ++k) {
        MemberRecord& m = ds.Members[k];
        row(v <= 3   ? "A33"
            : v <= 8 ? "A34"
                     : "A35",
            [&] {
              out_.b(m.Kind);
              out_.d(m.Length);
              if (v >= 4) {
                out_.d(m.XStart);
                out_.d(m.XEnd);
              }
              out_.d(m.Stiffness);
              out_.d(m.SpareDouble);
              out_.d(m.Weight);
              out_.s(m.NodeName);
              out_.d(m.Camber);
              out_.d(m.ConcLoad);
              if (v >= 9) out_.b(m.Crossbeam);
            });
      }
    }
    row("A36", [&] { out_.fixed(ds.SupportCount, count()); });
    fresh(ds.FixedSupports, ds.SupportCount, ds.SupportCount + 1);
    row("A37", [&] { out_.d(ds.FirstSupportPos); });
    for (Long k = 0; k < ds.SupportCount; ++k) {
      FixedSupportRecord& s = ds.FixedSupports[k];
      row(v <= 8 ? "A38" : "A39", [&] {
        out_.s(s.Name);
        out_.d(s.Span);
        out_.d(s.Position);
        out_.d(s.Height);
        if (v >= 9) out_.d(s.SpareDouble);
        out_.b(s.HeightRef);
      });
    }
    row("A40", [&] { out_.fixed(ds.StageCount, count()); });
    fresh(ds.StageData, ds.StageCount, ds.StageCount + 1);
    for (Long k = 0; k < ds.StageCount; ++k) {
      StageRecord& s = ds.StageData[k];
      row(v <= 8 ? "A41" : "A42", [&] {
        out_.d(s.Interval);
        out_.d(s.Gradient);
        if (v >= 9) {
          out_.d(s.XStart);
          out_.d(s.XEnd);
          out_.d(s.HeightStart);
          out_.d(s.HeightEnd);
        }
      });
    }
    row("A43", [&] { out_.fixed(ds.SectionCount, count()); });
    fresh(ds.Sections, ds.SectionCount, ds.SectionCount + 1);
    row("A44", [&] { out_.d(ds.SectionTotalLength); });
    for (Long k = 0; k < ds.SectionCount; ++k) {
      SectionRecord& s = ds.Sections[k];
      row(v <= 3 ? "A45" : "A46", [&] {
        out_.s(s.Name);
        out_.b(s.Kind);
        out_.d(s.Length);
        if (v >= 4) {
          out_.d(s.XStart);
          out_.d(s.XEnd);
        }
        out_.d(s.Stiffness);
        out_.d(s.SpareDouble);
      });
    }
  }

  void blockB() {
    auto& ds = ds_;
    row("B1", [&] { out_.fixed(ds.BlockCount, count()); });
    fresh(ds.Blocks, ds.BlockCount, ds.BlockCount + 1);
    row("B2", [&] { out_.l(ds.GroupCount); });
    row("B3", [&] { out_.d(ds.BlockTotalLength); });
    if (v >= 3) row("B4", [&] { out_.d(ds.BlockTotalWeight); });
    for (Long k = 0; k < ds.BlockCount; ++k) {
      BlockRecord& b = ds.Blocks[k];
      row(v <= 2   ? "B5"
          : v == 3 ? "B6"
                   : "B7",
          [&] {
            out_.s(b.Name);
            out_.b(b.Kind);
            out_.l(b.Group);
            out_.d(b.Length);
            if (v >= 4) {
              out_.d(b.XStart);
              out_.d(b.XEnd);
            }
            out_.d(b.Weight);
            if (v >= 3) out_.d(b.WeightPerLength);
            out_.l(b.SpareLong1);
            out_.l(b.SpareLong2);
            out_.d(b.SpareDouble1);
            out_.l(b.SpareLong3);
            out_.l(b.SpareLong4);
            out_.d(b.SpareDouble2);
          });
    }
    if (v <= 7 || ds.InputStatus[6] == 1) {
      const Long members = ds.MemberCount;
      fresh(ds.StiffPanels, members, members + 1);
      fresh(ds.HorizStiffs, 10, members, members + 1);
      fresh(ds.StiffReserved, 9, members, members + 1);
      for (Long m = 0; m < members; ++m) {
        row("B8", [&] {
          out_.l(ds.StiffPanels[m].PanelCount);
          for (int w = 0; w <= 8; ++w) out_.d(ds.StiffPanels[m].Widths[w]);
        });
      }
      for (Long m = 0; m < members; ++m) {
        for (std::size_t p = 0; p <= 8; ++p) {
          HorizStiffRecord& h = ds.HorizStiffs(p, static_cast<std::size_t>(m));
          row("B9", [&] {
            out_.l(h.UpperRows);
            out_.l(h.LowerRows);
            out_.d(h.SpareDouble1);
            out_.d(h.SpareDouble2);
            out_.b(h.SpareByte);
          });
        }
      }
      for (Long m = 0; m < members; ++m) {
        for (std::size_t slot = 0; slot <= 7; ++slot) {
          StiffReservedRecord& r = ds.StiffReserved(slot, static_cast<std::size_t>(m));
          row("B10", [&] {
            out_.d(r.SpareDouble1);
            out_.d(r.SpareDouble2);
          });
        }
      }
    }
    if (v >= 9) row("B11", [&] { out_.l(ds.StiffSpareLong); });
    row("B12", [&] { out_.fixed(ds.CarriageCount, count()); });
    fresh(ds.Carriages, ds.CarriageCount, ds.CarriageCount + 1);
    for (Long k = 0; k < ds.CarriageCount; ++k) {
      CarriageRecord& c = ds.Carriages[k];
      row(v <= 8 ? "B13" : "B14", [&] {
        out_.s(c.Name);
        out_.d(c.Height);
        out_.b(c.RefKind);
        if (v >= 9) out_.s(c.SpareText);
        out_.l(c.NodeNo);
        if (v >= 9) out_.l(c.SpareLong1);
        out_.d(c.Position);
        out_.b(c.NoWebCheck);
        if (v >= 9) out_.l(c.SpareLong2);
      });
    }
    row("B15", [&] { out_.fixed(ds.WeightCount, count()); });
    fresh(ds.CounterWeights, ds.WeightCount, ds.WeightCount + 1);
    for (Long k = 0; k < ds.WeightCount; ++k) {
      CounterWeightRecord& w = ds.CounterWeights[k];
      row(v <= 8 ? "B16" : "B17", [&] {
        out_.s(w.Name);
        out_.d(w.Weight);
        out_.b(w.RefKind);
        if (v >= 9) out_.s(w.SpareText);
        out_.l(w.NodeNo);
        if (v >= 9) out_.l(w.SpareLong);
        out_.d(w.Position);
      });
    }
    row("B18", [&] {
      out_.d(ds.StepStart);
      out_.d(ds.StepTotal);
      out_.l(ds.StepSpareLong);
      out_.d(ds.StepSpareDouble);
      out_.d(ds.StepPitch);
    });
    row("B19", [&] {
      out_.b(ds.StepPierBefore);
      out_.b(ds.StepPierOn);
      out_.b(ds.StepPierAfter);
      out_.d(ds.StepPierBeforeDist);
      out_.d(ds.StepPierAfterDist);
    });
    row("B20", [&] {
      out_.b(ds.StepAutoMode);
      out_.b(ds.BlockAddMode);
      out_.b(ds.StepSpareByte1);
      out_.b(ds.StepSpareByte2);
      out_.d(ds.BlockAddDistA);
      out_.d(ds.BlockAddDistB);
      out_.d(ds.MoveRemoveDist);
    });
    row("B21", [&] { out_.fixed(ds.StepInCount, count()); });
    fresh(ds.StepInData, ds.StepInCount, ds.StepInCount + 1);
    for (Long k = 0; k < ds.StepInCount; ++k) {
      StepInRecord& s = ds.StepInData[k];
      row("B22", [&] {
        out_.b(s.BeforeChange);
        out_.d(s.Feed);
        out_.s(s.BlockList);
        out_.s(s.FixList);
        out_.s(s.MoveList);
        out_.s(s.WeightList);
        out_.s(s.FixHeightAdjust);
        out_.s(s.MoveHeightAdjust);
        out_.s(s.Remark);
      });
    }
  }

  void sectionGroup(SectCheckRecord& c) {
    row("C14", [&] {
      out_.b(c.GradeUpper);
      out_.b(c.GradeLower);
      out_.b(c.GradeWeb);
    });
    row("C15", [&] {
      out_.d(c.Bful);
      out_.d(c.Bfu);
      out_.d(c.Bfur);
      out_.d(c.Efu);
      out_.d(c.Tfu);
    });
    row("C16", [&] {
      out_.d(c.Bfll);
      out_.d(c.Bfl);
      out_.d(c.Bflr);
      out_.d(c.Efl);
      out_.d(c.Tfl);
    });
    row("C17", [&] {
      out_.d(c.Hwl);
      out_.d(c.Hwr);
      out_.d(c.Tw);
    });
    row("C18", [&] {
      out_.d(c.Hru);
      out_.d(c.Tru);
      out_.l(c.UpperRibSpare);
      out_.d(c.Hrl);
      out_.d(c.Trl);
      out_.l(c.LowerRibSpare);
    });
    row("C19", [&] {
      out_.d(c.Lu);
      out_.d(c.Ll);
    });
    row("C20", [&] {
      out_.d(c.MrMax);
      out_.d(c.MrMin);
      out_.d(c.SrMax);
      out_.d(c.SrMin);
      out_.d(c.RrMax);
    });
    if (v == 5) return;
    row(v <= 13 ? "C21" : "C22", [&] {
      for (Double* x : {&c.I, &c.As, &c.Yfu, &c.Yfl, &c.Ywu, &c.Ywl, &c.SigmaTua, &c.SigmaTla,
                        &c.SigmaCua, &c.SigmaCla, &c.TauA}) {
        out_.d(*x);
      }
      if (v == 14) out_.d(c.HeightCorrection);
    });
    if (v <= 8) {
      for (int k = 0; k < 30; ++k) {
        row("C23", [&] {
          for (int x = 0; x < 11; ++x) out_.dropped();
        });
        row("C24", [&] {
          for (int x = 0; x < 12; ++x) out_.dropped();
        });
      }
    }
  }

  void lRuns(const char* name, Array2<LRibRecord>& ribs, std::array<Long, 3>& counts) {
    for (std::size_t s = 0; s <= 1; ++s) {
      for (Long r = 0; r < counts[s]; ++r) {
        LRibRecord& l = ribs(s, static_cast<std::size_t>(r));
        row(name, [&] {
          out_.l(l.StartNode);
          out_.l(l.StartPanel);
          out_.d(l.Reserved1);
          out_.l(l.EndNode);
          out_.l(l.EndPanel);
          out_.d(l.Reserved2);
          out_.d(l.RunLength);
          out_.l(l.RibCount);
        });
      }
    }
  }

  void tRegs(const char* first, const char* second, Array2<TRibRecord>& ribs,
             std::array<Long, 3>& counts) {
    for (std::size_t s = 0; s <= 1; ++s) {
      for (Long r = 0; r < counts[s]; ++r) {
        TRibRecord& t = ribs(s, static_cast<std::size_t>(r));
        row(first, [&] {
          if (v >= 12) {
            out_.l(t.Reserved1);
            out_.l(t.EndMember);
          }
          out_.l(t.Divisions);
          for (int k = 0; k <= (v >= 12 ? 9 : 8); ++k) out_.d(t.Spacings[k]);
        });
        row(second, [&] {
          out_.d(t.Hw);
          out_.d(t.Tw);
          out_.d(t.Bf);
          out_.d(t.Tf);
          out_.b(t.Reserved2);
          out_.d(t.Reserved3);
        });
      }
    }
  }

  void panelPart(const char* first, WebPanelPartRecord& p) {
    // Rows C35 to C40 (upper part) or C41 to C46 (lower part).
    const int base = first[1] == '3' ? 35 : 41;
    auto name = [&](int k) { return "C" + std::to_string(base + k); };
    std::string n0 = name(0), n1 = name(1), n2 = name(2), n3 = name(3), n4 = name(4), n5 = name(5);
    row(n0.c_str(), [&] {
      out_.s(p.Label);
      out_.l(p.Group);
      out_.l(p.MemberNo);
      out_.l(p.PanelNo);
      out_.d(p.UpperFlangeThick);
      out_.b(p.UpperEscape);
      out_.d(p.LowerFlangeThick);
      out_.b(p.LowerEscape);
      out_.d(p.WebHeight);
      out_.d(p.PanelWidth);
      out_.d(p.WebThick);
      out_.d(p.BearingWidth);
    });
    row(n1.c_str(), [&] {
      out_.d(p.YieldStress);
      out_.b(p.Grade);
      out_.d(p.SigmaU);
      out_.d(p.SigmaL);
      out_.d(p.Tau);
      out_.d(p.Reaction);
    });
    row(n2.c_str(), [&] {
      out_.b(p.HRowsUpper[0]);
      out_.b(p.HRowsUpper[1]);
      out_.b(p.HRowsLower[0]);
      out_.b(p.HRowsLower[1]);
      out_.b(p.VStiffCount[0]);
      out_.b(p.VStiffCount[1]);
    });
    row(n3.c_str(), [&] {  // (state, k): (0,0), (1,0), (0,1), (1,1), (0,2), (1,2)
      for (auto* pos : {&p.PosUpper1, &p.PosUpper21, &p.PosUpper22}) {
        out_.d((*pos)[0]);
        out_.d((*pos)[1]);
      }
    });
    row(n4.c_str(), [&] {
      for (auto* pos : {&p.PosLower1, &p.PosLower21, &p.PosLower22}) {
        out_.d((*pos)[0]);
        out_.d((*pos)[1]);
      }
    });
    for (int line = 0; line < 7; ++line) {
      row(n5.c_str(), [&] {
        for (int k = 0; k < 6; ++k) out_.d(p.SpareValues[6 * line + k]);
      });
    }
  }

  void blockC() {
    auto& ds = ds_;
    if (v >= 6 && v <= 13)
      row("C1", [&] {
        out_.b(ds.WebSpacingMode);
        out_.b(ds.WebHeightMode);
      });
    if (v == 14)
      row("C2", [&] {
        out_.b(ds.WebSpacingMode);
        out_.b(ds.WebHeightMode);
        out_.b(ds.UsePrincipalAxes);
        out_.b(ds.SectCondSpare);
      });
    row(v <= 9 ? "C3" : "C4", [&] {
      out_.d(ds.AllowIncFactor);
      out_.d(ds.UnevenFactorM);
      out_.d(ds.UnevenFactorS);
      out_.d(ds.UnevenFactorR);
      out_.d(ds.GirderHeightMode);
      out_.d(ds.GirderHeightIG);
      if (v >= 10) {
        out_.d(ds.GirderHeightBGL);
        out_.d(ds.GirderHeightBGR);
      }
      out_.b(ds.ReinforceMode);
    });
    row("C5", [&] {
      out_.d(ds.MaxThickIG);
      out_.d(ds.MaxThickBG);
      out_.b(ds.ThickEscapeUpper);
      out_.b(ds.ThickEscapeLower);
    });
    row("C6", [&] {
      for (int k = 0; k <= 9; ++k) out_.l(ds.RibCountSteps[k]);
    });
    if (v >= 9)
      row("C7", [&] {
        for (int k = 0; k <= 9; ++k) out_.l(ds.RibCountSpare[k]);
      });
    row(v <= 10 ? "C8" : "C9", [&] {  // C9 and C10 share one line
      out_.d(ds.BearingWidth);
      out_.b(ds.AllowLoadCase);
      out_.d(ds.HStiffPos1);
      out_.d(ds.HStiffPos21);
      out_.d(ds.HStiffPos22);
      out_.d(ds.WebReinforceMode);
      out_.b(ds.UpperAutoLevels);
      out_.b(ds.LowerAutoSequence);
    });
    if (v >= 13)
      row("C11", [&] {
        out_.b(ds.LowerCheckMethod);
        out_.d(ds.GuideSafetyFactor);
      });
    if (v >= 11)
      row("C12", [&] {
        out_.b(ds.LowerTensionCheck);
        out_.b(ds.WebSameStiffening);
        out_.b(ds.UpperForceMode);
        out_.b(ds.LowerForceMode);
        out_.b(ds.LowerFlangeInReaction);
        out_.b(ds.WebStressState);
      });
    if (v == 14)
      row("C13", [&] {
        out_.b(ds.WebCondSpare);
        out_.d(ds.WebCondSpareDouble);
      });

    const Long sections = ds.SectionCount;
    fresh(ds.SectCheckData, 3, sections, 2 * sections + 1);
    if (v <= 6) {
      // One record per section and state; both sides of the section take it.
      for (Long i = 0; i < sections; ++i) {
        for (std::size_t s = 0; s <= 1; ++s) {
          SectCheckRecord& c = ds.SectCheckData(s, static_cast<std::size_t>(2 * i));
          sectionGroup(c);
          if (out_.sentinel()) ds.SectCheckData(s, static_cast<std::size_t>(2 * i + 1)) = c;
        }
      }
    } else {
      for (std::size_t s = 0; s <= 1; ++s) {
        for (Long j = 0; j < 2 * sections; ++j) {
          sectionGroup(ds.SectCheckData(s, static_cast<std::size_t>(j)));
        }
      }
    }
    if (v <= 10) return;

    row("C25", [&] {
      out_.fixed(ds.LRibMaxUpper, ribMax());
      out_.fixed(ds.LRibMaxLower, ribMax());
      out_.fixed(ds.LRibCountUpper[0], ribCount(0));
      out_.fixed(ds.LRibCountUpper[1], ribCount(1));
      out_.fixed(ds.LRibCountLower[0], ribCount(1));
      out_.fixed(ds.LRibCountLower[1], ribCount(0));
    });
    fresh(ds.LRibsUpper, 3, ds.LRibMaxUpper, ds.LRibMaxUpper + 1);
    fresh(ds.LRibsLower, 3, ds.LRibMaxLower, ds.LRibMaxLower + 1);
    lRuns("C26", ds.LRibsUpper, ds.LRibCountUpper);
    if (v >= 12) lRuns("C27", ds.LRibsLower, ds.LRibCountLower);
    row("C28", [&] {
      out_.fixed(ds.TRibMaxUpper, ribMax());
      out_.fixed(ds.TRibMaxLower, ribMax());
      out_.fixed(ds.TRibCountUpper[0], ribCount(1));
      out_.fixed(ds.TRibCountUpper[1], ribCount(0));
      out_.fixed(ds.TRibCountLower[0], ribCount(0));
      out_.fixed(ds.TRibCountLower[1], ribCount(1));
    });
    fresh(ds.TRibsUpper, 3, ds.TRibMaxUpper, ds.TRibMaxUpper + 1);
    fresh(ds.TRibsLower, 3, ds.TRibMaxLower, ds.TRibMaxLower + 1);
    tRegs(v == 11 ? "C29" : "C30", "C31", ds.TRibsUpper, ds.TRibCountUpper);
    if (v >= 12) tRegs("C32", "C33", ds.TRibsLower, ds.TRibCountLower);

    row("C34", [&] {
      out_.fixed(ds.WebPanelCount, count());
      out_.l(ds.WebGroupMax);
      out_.b(ds.WebSameCountInGroup);
    });
    fresh(ds.WebPanels, 3, ds.WebPanelCount, ds.WebPanelCount + 1);
    for (std::size_t w = 0; w <= 1; ++w) {
      for (Long p = 0; p < ds.WebPanelCount; ++p) {
        WebPanelRecord& panel = ds.WebPanels(w, static_cast<std::size_t>(p));
        panelPart("C35", panel.Upper);
        panelPart("C41", panel.Lower);
      }
    }
  }

  void blockD() {
    auto& ds = ds_;
    row("D1", [&] {
      out_.s(ds.FigModelFmtDim);
      out_.s(ds.FigModelFmtWeight);
      out_.b(ds.FigModelShowCarriage);
      out_.b(ds.FigModelShowWeight);
      out_.b(ds.FigModelShowName);
      out_.d(ds.FigModelRatioSpare);
      out_.d(ds.FigModelRatioH);
    });
    row("D2", [&] {
      out_.l(ds.FigStepPerPage);
      out_.d(ds.FigStepXMin);
      out_.d(ds.FigStepXMax);
    });
    row("D3", [&] {
      for (Byte* x :
           {&ds.FigStepShowName, &ds.FigStepShowAmount, &ds.FigStepShowState, &ds.FigStepShowGirder,
            &ds.FigStepShowDim, &ds.FigStepShowSpare, &ds.FigStepShowHeightAdjust}) {
        out_.b(*x);
      }
    });
    row("D4", [&] {
      for (Byte* x : {&ds.FigStepShowReact, &ds.FigStepShowMoment, &ds.FigStepShowMomentValue,
                      &ds.FigStepShowShear, &ds.FigStepShowShearValue, &ds.FigStepShowTurn}) {
        out_.b(*x);
      }
    });
    row("D5", [&] {
      for (auto& x : ds.FigStepReserved) out_.d(x);
      out_.s(ds.FigStepFmtLength);
      out_.s(ds.FigStepFmtReact);
      out_.s(ds.FigStepFmtSpare1);
      out_.s(ds.FigStepFmtSpare2);
      out_.d(ds.FigStepRatioSpare1);
      out_.d(ds.FigStepRatioSpare2);
    });
    axis("D6", ds.FigForceScaleX);
    axis("D7", ds.FigForceScaleM);
    axis("D8", ds.FigForceScaleS);
    axis("D9", ds.FigForceScaleSpare);
    if (v == 9)
      row("D10", [&] {
        out_.b(ds.FigForceShowGirder);
        out_.b(ds.FigForceShowSectDim);
        out_.b(ds.FigForceShowResist);
        out_.d(ds.FigForceRatioSpare);
        out_.d(ds.FigForceRatioH);
      });
    if (v >= 10)
      row("D11", [&] {
        out_.b(ds.FigForceShowGirder);
        out_.b(ds.FigForceShowSectDim);
        out_.b(ds.FigForceShowNode);
        out_.b(ds.FigForceShowResist);
        out_.b(ds.FigForceShowResistReinf);
        out_.d(ds.FigForceRatioSpare);
        out_.d(ds.FigForceRatioH);
      });
    if (v >= 11)
      row("D12", [&] {
        for (auto& x : ds.FigForceReserved) out_.i(x);
      });
    axis("D13", ds.FigReactScaleX);
    axis("D14", ds.FigReactScaleY);
    row("D15", [&] {
      out_.s(ds.TabReactFmtAmount);
      out_.s(ds.TabReactFmtReact);
      out_.b(ds.TabReactSpare);
      out_.d(ds.FigReactRatioSpare);
      out_.d(ds.FigReactRatioH);
    });
    axis("D16", ds.FigDispScaleX);
    axis("D17", ds.FigDispScaleY);
    row("D18", [&] {
      out_.s(ds.TabDispFmtAmount);
      out_.s(ds.TabDispFmtHeight);
      out_.b(ds.FigDispShowNote);
      out_.d(ds.FigDispRatioSpare);
      out_.d(ds.FigDispRatioH);
    });
    row("D19", [&] {
      out_.s(ds.TabMaxForceFmtPos);
      out_.s(ds.TabMaxForceFmtForce);
      out_.s(ds.TabMaxForceFmtSpare);
      out_.b(ds.TabMaxForceSpare);
    });
    row("D20", [&] {
      out_.s(ds.TabTurnFmtAmount);
      out_.s(ds.TabTurnFmtMoment);
      out_.s(ds.TabTurnFmtFactor);
      out_.b(ds.TabTurnSpare);
    });
    row("D21", [&] {
      out_.s(ds.TabSectResistFmtPos);
      out_.s(ds.TabSectResistFmtForce);
      out_.s(ds.TabSectResistFmtSpare);
      out_.b(ds.TabSectResistSpare);
    });
    row("D22", [&] {
      out_.s(ds.TabSectStressFmtPos);
      out_.s(ds.TabSectStressFmtStress);
      out_.s(ds.TabSectStressFmtRatio);
      out_.s(ds.TabSectStressFmtSpare);
      out_.b(ds.TabSectStressSpare);
    });
    if (v <= 10) return;
    row("D23", [&] {
      out_.s(ds.TabWebLookFmtFigStress);
      out_.s(ds.TabWebLookFmtStress);
      out_.s(ds.TabWebLookFmtFactor);
      out_.b(ds.TabWebLookSpare);
    });
    row("D24", [&] { out_.s(ds.FigSectStructSpareText); });
    axis("D25", ds.FigSectStructScales[0]);
    axis("D26", ds.FigSectStructScales[1]);
    axis("D27", ds.FigSectStructScales[2]);
    axis("D28", ds.FigSectStructScales[3]);
    row("D29", [&] {
      for (int k = 0; k <= 2; ++k) out_.b(ds.FigSectStructFlags[k]);
    });
    row("D30", [&] {
      for (int k = 3; k <= 9; ++k) out_.b(ds.FigSectStructFlags[k]);
    });
    row("D31", [&] {
      for (int k = 10; k <= 15; ++k) out_.b(ds.FigSectStructFlags[k]);
    });
    row("D32", [&] {
      for (int k = 16; k <= 20; ++k) out_.b(ds.FigSectStructFlags[k]);
    });
    row("D33", [&] {
      out_.d(ds.FigSectStructRatioSpare);
      out_.d(ds.FigSectStructRatioH);
    });
    row("D34", [&] {
      for (auto& x : ds.FigSectStructReserved) out_.i(x);
    });
  }

  void blockE() {
    auto& ds = ds_;
    for (std::size_t i = 0; i <= 2; ++i) title("E1", ds.TitleLines(i, 0));
    for (std::size_t i = 0; i <= 2; ++i) title("E2", ds.TitleLines(i, 1));
    title("E3", ds.TitleDate);
    row("E4", [&] { out_.s(ds.TitleDateFormat); });
    for (int i = 0; i <= 1; ++i) title("E5", ds.TitleAuthors[i]);
    if (v >= 9)
      row("E6", [&] {
        out_.s(ds.PrtFont.Text);
        out_.l(ds.PrtFont.Size);
        out_.s(ds.PrtFont.FontName);
        out_.s(ds.PrtFont.FontStyle);
      });
    if (v <= 10) {
      std::vector<int> items = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 18, 19, 20, 27, 41, 42, 45, 49};
      if (v >= 9) items.insert(items.begin() + 15, 34);
      for (int k : items) {
        PrtItemRecord& item = ds.PrtItems[k];
        row(v == 8 ? "E7" : "E8", [&] {
          out_.b(item.PrintFlag);
          out_.l(item.PaperSize);
          out_.b(item.Orientation);
          if (v >= 9) out_.l(item.Reserved);
        });
      }
      return;
    }
    for (int k = 1; k <= 49; ++k) {
      PrtItemRecord& item = ds.PrtItems[k];
      row("E9", [&] {
        out_.b(item.PrintFlag);
        out_.l(item.PaperSize);
        out_.b(item.Orientation);
        out_.l(item.Reserved);
        out_.s(item.ChapNo);
        out_.s(item.ChapTitle);
        out_.s(item.Caption);
      });
    }
    row("E10", [&] {
      out_.b(ds.PrtChapNo);
      out_.b(ds.PrtChapHead);
      out_.b(ds.PrtSpareByte);
      out_.l(ds.PrtSpareLong);
      out_.b(ds.PrtFigNo);
    });
  }

  Lines& out_;
  DataSet& ds_;
  const LegacyFileOptions& o_;
  const int v;
};

}  // namespace

LegacyFile WriteLegacyFile(DataSet& ds, const LegacyFileOptions& options) {
  LegacyFile file;
  Lines lines(file, options.sentinel);
  Layout(lines, ds, options).write();
  for (const std::string& line : file.lines) file.bytes += line + "\r\n";
  return file;
}

namespace {

Double sumLengths(const DataSet& ds, Long first, Long last) {
  Double sum = 0;
  const Long top = static_cast<Long>(ds.Members.size()) - 1;
  for (Long j = std::max<Long>(first, 0); j <= std::min(last, top); ++j)
    sum += ds.Members[j].Length;
  return sum;
}

void change(Byte& status, std::initializer_list<Byte> from, Byte to) {
  for (Byte f : from) {
    if (status == f) {
      status = to;
      return;
    }
  }
}

}  // namespace

void ApplyLegacyOpening(DataSet& ds, int version) {
  if (ds.SectStructStatus == 0) ds.SectStructStatus = 5;
  if (ds.PrintNodeImage == 0) ds.PrintNodeImage = 20;
  if (version <= 3) {
    Double x = 0, weight = 0, load = 0;
    const Long members = std::clamp<Long>(ds.MemberCount, 0, static_cast<Long>(ds.Members.size()));
    for (Long j = 0; j < members; ++j) {
      MemberRecord& m = ds.Members[j];
      m.XStart = x;
      m.XEnd = x + m.Length;
      x = m.XEnd;
      if (ds.WeightPerMember == 1) weight += m.Weight * m.Length;
      load += m.ConcLoad;
    }
    if (members > 0 && members < static_cast<Long>(ds.Members.size()))
      load += ds.Members[members].ConcLoad;
    ds.MemberTotalLength = x;
    ds.MemberTotalWeight = weight;
    ds.MemberTotalConcLoad = load;

    x = 0;
    const Long sections =
        std::clamp<Long>(ds.SectionCount, 0, static_cast<Long>(ds.Sections.size()));
    for (Long j = 0; j < sections; ++j) {
      ds.Sections[j].XStart = x;
      ds.Sections[j].XEnd = x + ds.Sections[j].Length;
      x = ds.Sections[j].XEnd;
    }
    ds.SectionTotalLength = x;

    x = 0;
    weight = 0;
    Long group = 0;
    const Long blocks = std::clamp<Long>(ds.BlockCount, 0, static_cast<Long>(ds.Blocks.size()));
    for (Long j = 0; j < blocks; ++j) {
      BlockRecord& b = ds.Blocks[j];
      b.XStart = x;
      b.XEnd = x + b.Length;
      x = b.XEnd;
      b.WeightPerLength = ds.WeightPerBlock == 1 && b.Length > 0 ? b.Weight / b.Length : 0.0;
      if (ds.WeightPerBlock == 1) weight += b.Weight;
      group = std::max(group, b.Group);
    }
    ds.GroupCount = group > 0 ? group : 1;
    ds.BlockTotalLength = x;
    ds.BlockTotalWeight = weight;
  }
  if (version <= 8) {
    const Long segments =
        std::clamp<Long>(ds.StageCount, 0, static_cast<Long>(ds.StageData.size()));
    Double x = 0, z = 0;
    for (Long j = 0; j < segments; ++j) {
      StageRecord& s = ds.StageData[j];
      s.XStart = x;
      s.HeightStart = z;
      s.XEnd = x - s.Interval;
      s.HeightEnd = z - s.Gradient * s.Interval;
      x = s.XEnd;
      z = s.HeightEnd;
    }
  }
  if (version <= 10) {
    ds.LengthBeforeMain = ds.MainGirderLength = ds.LengthAfterMain = 0;
    if (ds.MemberCount > 0) {
      ds.LengthBeforeMain = sumLengths(ds, 0, ds.MainGirderFirst - 1);
      ds.MainGirderLength = sumLengths(ds, ds.MainGirderFirst, ds.MainGirderLast);
      ds.LengthAfterMain = sumLengths(ds, ds.MainGirderLast + 1, ds.MemberCount - 1);
    }
  }
  if (version == 10 || version == 11) {
    for (int k : {0, 1, 2, 3, 4, 5, 9}) change(ds.InputStatus[k], {1}, 2);
    change(ds.InputStatus[7], {3}, 4);
    change(ds.InputStatus[8], {3}, 4);
    for (int k = 0; k <= 3; ++k) change(ds.SectInputStatus[k], {1}, 2);
    change(ds.WebInputStatus[0], {1}, 2);
    change(ds.WebInputStatus[1], {1, 3, 4}, 2);
  }
}

}  // namespace girvane::testing
