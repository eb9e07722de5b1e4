/*
 * Builds one fixed DataSet for tests by starting from the state InitNewFile leaves and then
 * overwriting flags, counts, records, format strings and texts section by section. Every double
 * comes from awkward through one shared counter, so each value depends on how many draws came
 * before it. Adding, removing or reordering a single next() call shifts every later value, and any
 * saved expected bytes for this project would no longer match. Counts and the arrays they govern
 * are set together, with arrays sized a little past their counts.
 */
#pragma once
// A project with every statement of the data file in use and awkward values
// everywhere: fractions that have no short decimal form, negative values,
// exponents, Japanese names of full- and half-width characters, commas and
// blanks inside texts. Arrays have exactly the size a reader allocates.
#include "model/dataset.h"
#include "model/init.h"

namespace girvane::testing {

// The remainder k % 6 picks one of six forms. For example, k=1 gives -0.1, k=3 gives 7.5e-7, k=4
// gives 1/11, k=5 gives 5001.25 and k=6 gives 2.0. For small k, adding k to 1.5e20 falls below the
// spacing of doubles near that size, so those values all equal 1.5e20.
inline double awkward(int k) {
  switch (k % 6) {
    case 0: return k / 3.0;
    case 1: return -0.1 * k;
    case 2: return 1.5e20 + k;
    case 3: return 2.5e-7 * k;
    case 4: return 1.0 / (k + 7.0);
    default: return k * 1000.25;
  }
}

inline DataSet populatedProject() {
  DataSet ds;
  InitNewFile(ds);
  int k = 1;
  // Each call returns awkward of the current k and then increments it. The first draw, for
  // ConstantWeight, is awkward(1) = -0.1, NoseElevation gets awkward(2), and LengthBeforeMain gets
  // awkward(3) = 7.5e-7.
  auto next = [&k] { return awkward(k++); };

  ds.TreeGroupFlag = {1, 1, 0, 1, 0, 1};
  ds.SectStructStatus = 3;
  ds.PrintNodeImage = 21;
  ds.InputStatus = {1, 1, 1, 3, 1, 1, 1, 3, 3, 1, 0};
  ds.OutputStatus = {1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 0};
  ds.SectInputStatus = {1, 1, 4, 4, 4, 4, 4, 0, 0};
  ds.SectOutputStatus = {1, 2, 0};
  ds.WebInputStatus = {1, 3, 0};
  ds.WebOutputStatus = {1, 1, 0};
  ds.CalcDone = {1, 1, 1, 0, 1, 0, 0};
  ds.WebDataReady = {1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 0};

  ds.ProjectTitle = "〇〇橋（仮称）上部工, 送出し架設 ｿｳｼｭﾂ No.1 ";
  ds.BridgeType = 2;
  ds.LaunchDirection = 1;
  ds.ConsiderHeight = 1;
  ds.StiffnessInput = 1;
  ds.JointPosition = 1;
  ds.WeightPerMember = 1;
  ds.WeightPerSection = 0;
  ds.WeightPerBlock = 1;
  ds.WeightConstant = 1;
  ds.ConstantWeight = next();
  ds.ConcLoadInput = 1;
  ds.ConcLoadMode = 2;
  ds.SteelSpec = 3;
  ds.WeatheringSteel = 1;
  ds.SteelRegion = 2;
  ds.SteelNameMode = 1;
  ds.YoungModulus = 2.0e8;
  ds.NoseElevMode = 1;
  ds.NoseElevation = next();
  ds.NoseElevNode = 3;
  ds.BasicCondSpare1 = 7;
  ds.BasicCondSpare2 = 8;
  ds.TurnSafetyFactor = 1.2;
  ds.BasicCondSpare3 = 9;

  ds.MemberCount = 3;
  ds.MainGirderFirst = 1;
  ds.MainGirderLast = 2;
  ds.LengthBeforeMain = next();
  ds.MainGirderLength = next();
  ds.LengthAfterMain = next();
  ds.MemberTotalLength = next();
  ds.MemberTotalConcLoad = next();
  ds.MemberTotalWeight = next();
  // There are five slots for MemberCount 3, and the loop fills indices 0 through 3. Slot 4 keeps
  // its default-built value.
  ds.Members.assign(5, {});
  for (int i = 0; i <= 3; ++i) {
    MemberRecord& m = ds.Members[i];
    m.Kind = static_cast<Byte>(i % 3);
    m.Length = next();
    m.XStart = next();
    m.XEnd = next();
    m.Stiffness = next();
    m.SpareDouble = next();
    m.Weight = next();
    // Index 0 gets a full-width name. The other indices mix ASCII, half-width katakana, a comma
    // and kanji; for example, i=2 gives "P2ｶﾞｰﾀﾞｰ,格点".
    m.NodeName = i == 0 ? "Ａ１" : "P" + std::to_string(i) + "ｶﾞｰﾀﾞｰ,格点";
    m.Camber = next();
    m.ConcLoad = next();
    m.Crossbeam = static_cast<Byte>(i % 2);
  }

  ds.SupportCount = 2;
  ds.FirstSupportPos = next();
  ds.FixedSupports.assign(3, {});
  // Clauses of a braced initializer list are evaluated left to right, so the four draws land in
  // field order. Slot 2 stays default.
  ds.FixedSupports[0] = {"Ａ１橋台", next(), next(), next(), next(), 1};
  ds.FixedSupports[1] = {"P1 ﾍﾞﾝﾄ", next(), next(), next(), next(), 0};

  ds.StageCount = 2;
  ds.StageData.assign(3, {});
  // Each stage takes six consecutive draws. The third slot of StageData is left as assigned.
  for (int i = 0; i < 2; ++i) ds.StageData[i] = {next(), next(), next(), next(), next(), next()};

  ds.SectionCount = 2;
  ds.SectionTotalLength = next();
  ds.Sections.assign(3, {});
  ds.Sections[0] = {"断面Ａ", 1, next(), next(), next(), next(), next()};
  // The second section has an empty name, which tests how an empty text is written.
  ds.Sections[1] = {"", 2, next(), next(), next(), next(), next()};

  ds.BlockCount = 2;
  ds.GroupCount = 2;
  ds.BlockTotalLength = next();
  ds.BlockTotalWeight = next();
  ds.Blocks.assign(3, {});
  for (int i = 0; i < 2; ++i) {
    // Fixed integers such as -1, 2, 3 and -4 sit between the drawn doubles. A mix-up of field
    // order in a writer or reader then shows up as a wrong sign or size.
    ds.Blocks[i] = {"ブロック" + std::to_string(i + 1),
                    static_cast<Byte>(i),
                    i + 1,
                    next(),
                    next(),
                    next(),
                    next(),
                    next(),
                    -1,
                    2,
                    next(),
                    3,
                    -4,
                    next()};
  }

  // InputStatus(6) = 1: the stiffener tables are stored.
  ds.StiffPanels.assign(4, {});
  // These tables are two-dimensional and indexed (row, member). The loops below fill rows 0..8 and
  // members 0..2 of a 10 by 4 table, and rows 0..7 of a 9 by 4 table.
  ds.HorizStiffs.resize(10, 4);
  ds.StiffReserved.resize(9, 4);
  for (int m = 0; m < 3; ++m) {
    ds.StiffPanels[m].PanelCount = m + 2;
    for (int w = 0; w <= 8; ++w) ds.StiffPanels[m].Widths[w] = next();
    for (int p = 0; p <= 8; ++p) {
      // The second field is negative, -(p+1), and the last is the row number stored as a Byte.
      ds.HorizStiffs(p, m) = {p + m, -(p + 1), next(), next(), static_cast<Byte>(p)};
    }
    for (int r = 0; r <= 7; ++r) ds.StiffReserved(r, m) = {next(), next()};
  }
  ds.StiffSpareLong = -123456;

  ds.CarriageCount = 2;
  ds.Carriages.assign(3, {});
  ds.Carriages[0] = {"台車１", next(), 1, "予備", 2, -3, next(), 1, 4};
  ds.Carriages[1] = {"ﾀﾞｲｼｬ2", next(), 0, "", 3, 0, next(), 0, 0};
  ds.WeightCount = 1;
  ds.CounterWeights.assign(2, {});
  ds.CounterWeights[0] = {"カウンターウェイト", next(), 1, "spare, text", 4, 5, next()};

  ds.StepStart = next();
  ds.StepTotal = next();
  ds.StepSpareLong = 77;
  ds.StepSpareDouble = next();
  ds.StepPitch = next();
  ds.StepPierBefore = 1;
  ds.StepPierOn = 0;
  ds.StepPierAfter = 1;
  ds.StepPierBeforeDist = next();
  ds.StepPierAfterDist = next();
  ds.StepAutoMode = 0;
  ds.BlockAddMode = 1;
  ds.StepSpareByte1 = 11;
  ds.StepSpareByte2 = 12;
  ds.BlockAddDistA = next();
  ds.BlockAddDistB = next();
  ds.MoveRemoveDist = next();
  ds.StepInCount = 3;
  // Four slots hold the three steps; the last stays default.
  ds.StepInData.assign(4, {});
  for (int i = 0; i < 3; ++i) {
    // The texts contain commas, an empty string and half-width katakana.
    ds.StepInData[i] = {static_cast<Byte>(i % 2), next(), "A1,2", "D3",
                        "A" + std::to_string(i),  "",     "A1",   "D1,2",
                        "ステップ備考 ﾋﾞｺｳ"};
  }

  ds.WebSpacingMode = 1;
  ds.WebHeightMode = 1;
  ds.UsePrincipalAxes = 1;
  ds.SectCondSpare = 4;
  ds.DastAllowInc = 1;
  ds.AllowIncFactor = 1.25;
  ds.UnevenFactorM = next();
  ds.UnevenFactorS = next();
  ds.UnevenFactorR = next();
  ds.GirderHeightMode = 1.0;
  ds.GirderHeightIG = next();
  ds.GirderHeightBGL = next();
  ds.GirderHeightBGR = next();
  ds.SectCondSpareLong = -9;
  ds.ReinforceMode = 1;
  ds.MaxThickIG = next();
  ds.MaxThickBG = next();
  ds.ThickEscapeUpper = 0;
  ds.ThickEscapeLower = 1;
  // Indices 0..9 are written, with steps 0, 2, …, 18 and spares 0, -1, …, -9.
  for (int i = 0; i <= 9; ++i) {
    ds.RibCountSteps[i] = i * 2;
    ds.RibCountSpare[i] = -i;
  }
  ds.BearingWidth = next();
  ds.AllowLoadCase = 1;
  ds.HStiffPos1 = next();
  ds.HStiffPos21 = next();
  ds.HStiffPos22 = next();
  ds.WebReinforceMode = 0.0;
  ds.UpperAutoLevels = 2;
  ds.LowerAutoSequence = 4;
  ds.LowerCheckMethod = 1;
  ds.GuideSafetyFactor = next();
  ds.LowerTensionCheck = 0;
  ds.WebSameStiffening = 0;
  ds.UpperForceMode = 1;
  ds.LowerForceMode = 0;
  ds.LowerFlangeInReaction = 1;
  ds.WebStressState = 1;
  ds.WebCondSpare = 6;
  ds.WebCondSpareDouble = next();

  // The table is indexed (state, j). States 0..1 and j 0..3 are filled inside a 3 by 5 table.
  ds.SectCheckData.resize(3, 5);
  for (int s = 0; s <= 1; ++s) {
    for (int j = 0; j < 4; ++j) {
      SectCheckRecord& c = ds.SectCheckData(s, j);
      c.GradeUpper = static_cast<Byte>(1 + j);
      c.GradeLower = static_cast<Byte>(2 + s);
      c.GradeWeb = 8;
      // The pointer list fixes which draw each field gets. It holds 36 fields, so each of the
      // eight records takes 36 consecutive draws.
      for (double* v :
           {&c.Bful,     &c.Bfu,      &c.Bfur,     &c.Efu,      &c.Tfu,   &c.Bfll,
            &c.Bfl,      &c.Bflr,     &c.Efl,      &c.Tfl,      &c.Hwl,   &c.Hwr,
            &c.Tw,       &c.Hru,      &c.Tru,      &c.Hrl,      &c.Trl,   &c.Lu,
            &c.Ll,       &c.MrMax,    &c.MrMin,    &c.SrMax,    &c.SrMin, &c.RrMax,
            &c.I,        &c.As,       &c.Yfu,      &c.Yfl,      &c.Ywu,   &c.Ywl,
            &c.SigmaTua, &c.SigmaTla, &c.SigmaCua, &c.SigmaCla, &c.TauA,  &c.HeightCorrection}) {
        *v = next();
      }
      // The upper rib spare is a two-digit tag, 10*s + j, and the lower one is its negative.
      c.UpperRibSpare = 10 * s + j;
      c.LowerRibSpare = -(10 * s + j);
    }
  }

  // Ribs: state 0 has fewer runs than state 1; the bound is the larger count.
  ds.LRibMaxUpper = 3;
  ds.LRibMaxLower = 1;
  // State 0 has 2 upper runs and state 1 has 3. Their maximum, 3, equals LRibMaxUpper, and the
  // table below is 3 rows by max+1 columns; the other rib tables follow the same rule.
  ds.LRibCountUpper = {2, 3, 0};
  ds.LRibCountLower = {1, 1, 0};
  ds.LRibsUpper.resize(3, 4);
  ds.LRibsLower.resize(3, 2);
  for (int s = 0; s <= 1; ++s) {
    for (int r = 0; r < ds.LRibCountUpper[s]; ++r) {
      ds.LRibsUpper(s, r) = {r, s, next(), r + 1, 2, next(), next(), 3 + r};
    }
    // Lower ribs have exactly one run in each state, always at index 0.
    ds.LRibsLower(s, 0) = {0, 0, next(), 4, 0, next(), next(), 2};
  }
  ds.TRibMaxUpper = 2;
  ds.TRibMaxLower = 1;
  ds.TRibCountUpper = {2, 1, 0};
  ds.TRibCountLower = {0, 1, 0};
  ds.TRibsUpper.resize(3, 3);
  ds.TRibsLower.resize(3, 2);
  // Fills one transverse rib record. The four calls below match the counts: upper state 0 has two
  // runs, upper state 1 has one, and lower state 1 has one.
  auto transverse = [&](TRibRecord& t, int r) {
    t.Reserved1 = r;
    t.EndMember = r + 1;
    t.Divisions = 4;
    // This takes as many draws as Spacings holds.
    for (double& spacing : t.Spacings) spacing = next();
    t.Hw = next();
    t.Tw = next();
    t.Bf = next();
    t.Tf = next();
    t.Reserved2 = 5;
    t.Reserved3 = next();
  };
  transverse(ds.TRibsUpper(0, 0), 0);
  transverse(ds.TRibsUpper(0, 1), 1);
  transverse(ds.TRibsUpper(1, 0), 2);
  transverse(ds.TRibsLower(1, 0), 3);

  ds.WebPanelCount = 2;
  ds.WebGroupMax = 2;
  ds.WebSameCountInGroup = 1;
  ds.WebPanels.resize(3, 3);
  for (int w = 0; w <= 1; ++w) {
    for (int n = 0; n < 2; ++n) {
      // The upper and lower parts get the same label and fixed integers. Their doubles still
      // differ because each part draws its own.
      for (WebPanelPartRecord* p : {&ds.WebPanels(w, n).Upper, &ds.WebPanels(w, n).Lower}) {
        p->Label = "G" + std::to_string(w + 1) + "-ﾊﾟﾈﾙ" + std::to_string(n + 1);
        p->Group = n + 1;
        p->MemberNo = n;
        p->PanelNo = w;
        p->UpperFlangeThick = next();
        p->UpperEscape = 1;
        p->LowerFlangeThick = next();
        p->LowerEscape = 0;
        p->WebHeight = next();
        p->PanelWidth = next();
        p->WebThick = next();
        p->BearingWidth = next();
        p->YieldStress = next();
        p->Grade = 3;
        p->SigmaU = next();
        p->SigmaL = next();
        p->Tau = next();
        p->Reaction = next();
        p->HRowsUpper = {1, 2};
        p->HRowsLower = {3, 4};
        p->VStiffCount = {5, 6};
        p->PosUpper1 = {next(), next()};
        p->PosUpper21 = {next(), next()};
        p->PosUpper22 = {next(), next()};
        p->PosLower1 = {next(), next()};
        p->PosLower21 = {next(), next()};
        p->PosLower22 = {next(), next()};
        // This takes one draw per spare slot.
        for (double& v : p->SpareValues) v = next();
      }
    }
  }

  // Excel-style number formats are stored as plain texts, including a comma, "@@@@" and an
  // exponent form.
  ds.FigModelFmtDim = "0.00";
  ds.FigModelFmtWeight = "#,##0.0";
  ds.FigModelShowCarriage = 0;
  ds.FigModelShowWeight = 0;
  ds.FigModelShowName = 0;
  ds.FigModelRatioSpare = next();
  ds.FigModelRatioH = next();
  ds.FigStepPerPage = 6;
  ds.FigStepXMin = next();
  ds.FigStepXMax = next();
  ds.FigStepShowName = 0;
  ds.FigStepShowAmount = 0;
  ds.FigStepShowState = 0;
  ds.FigStepShowGirder = 0;
  ds.FigStepShowDim = 0;
  ds.FigStepShowSpare = 0;
  ds.FigStepShowHeightAdjust = 1;
  ds.FigStepShowReact = 0;
  ds.FigStepShowMoment = 1;
  ds.FigStepShowMomentValue = 1;
  ds.FigStepShowShear = 1;
  ds.FigStepShowShearValue = 1;
  ds.FigStepShowTurn = 1;
  ds.FigStepReserved = {next(), next(), next(), next()};
  ds.FigStepFmtLength = "0.0";
  ds.FigStepFmtReact = "0.00";
  ds.FigStepFmtSpare1 = "@@@@";
  ds.FigStepFmtSpare2 = "0E+00";
  ds.FigStepRatioSpare1 = next();
  ds.FigStepRatioSpare2 = next();
  // Stores the automatic flag followed by six consecutive draws. The value 2 passed for the spare
  // scale tests a flag other than 0 or 1.
  auto scale = [&](AxisScaleRecord& a, Byte automatic) {
    a = {automatic, next(), next(), next(), next(), next(), next()};
  };
  scale(ds.FigForceScaleX, 1);
  scale(ds.FigForceScaleM, 0);
  scale(ds.FigForceScaleS, 1);
  scale(ds.FigForceScaleSpare, 2);
  ds.FigForceShowGirder = 0;
  ds.FigForceShowSectDim = 0;
  ds.FigForceShowNode = 0;
  ds.FigForceShowResist = 1;
  ds.FigForceShowResistReinf = 1;
  ds.FigForceRatioSpare = next();
  ds.FigForceRatioH = next();
  // These are the two ends of the signed 16-bit range, plus zero and -1.
  ds.FigForceReserved = {-32768, 32767, 0, -1};
  scale(ds.FigReactScaleX, 0);
  scale(ds.FigReactScaleY, 1);
  ds.TabReactFmtAmount = "0.000";
  ds.TabReactFmtReact = "0.00";
  ds.TabReactSpare = 3;
  ds.FigReactRatioSpare = next();
  ds.FigReactRatioH = next();
  scale(ds.FigDispScaleX, 1);
  scale(ds.FigDispScaleY, 0);
  ds.TabDispFmtAmount = "0.00";
  ds.TabDispFmtHeight = "0.000";
  ds.FigDispShowNote = 0;
  ds.FigDispRatioSpare = next();
  ds.FigDispRatioH = next();
  ds.TabMaxForceFmtPos = "0.0";
  ds.TabMaxForceFmtForce = "0.0000";
  ds.TabMaxForceFmtSpare = "0";
  ds.TabMaxForceSpare = 1;
  ds.TabTurnFmtAmount = "0.0";
  ds.TabTurnFmtMoment = "0.00";
  ds.TabTurnFmtFactor = "0.0";
  ds.TabTurnSpare = 2;
  ds.TabSectResistFmtPos = "0.0";
  ds.TabSectResistFmtForce = "0.0";
  ds.TabSectResistFmtSpare = "0";
  ds.TabSectResistSpare = 3;
  ds.TabSectStressFmtPos = "0.0";
  ds.TabSectStressFmtStress = "0.0";
  ds.TabSectStressFmtRatio = "0.00";
  ds.TabSectStressFmtSpare = "spare";
  ds.TabSectStressSpare = 4;
  ds.TabWebLookFmtFigStress = "0";
  ds.TabWebLookFmtStress = "0.0";
  ds.TabWebLookFmtFactor = "0.00";
  ds.TabWebLookSpare = 0;
  ds.FigSectStructSpareText = "予備テキスト";
  for (AxisScaleRecord& a : ds.FigSectStructScales) scale(a, 1);
  // The flags become 1, 2, … up to the array's size.
  for (std::size_t i = 0; i < ds.FigSectStructFlags.size(); ++i) {
    ds.FigSectStructFlags[i] = static_cast<Byte>(i + 1);
  }
  ds.FigSectStructRatioSpare = next();
  ds.FigSectStructRatioH = next();
  ds.FigSectStructReserved = {1, -2, 3, -4};

  for (int i = 0; i <= 2; ++i) {
    for (int j = 0; j <= 1; ++j) {
      // The six title lines alternate two font names by column, and row 1 gets a bold style.
      ds.TitleLines(i, j) = {"表題 " + std::to_string(i) + "－" + std::to_string(j), 12 + i + j,
                             j == 0 ? "ＭＳ ゴシック" : "ＭＳ 明朝", i == 1 ? "太字" : "標準"};
    }
  }
  ds.TitleDate = {"令和７年１月", 11, "ＭＳ Ｐ明朝", "斜体"};
  ds.TitleDateFormat = "yyyy/mm/dd";
  ds.TitleAuthors[0] = {"株式会社　〇〇設計", 13, "ＭＳ 明朝", "標準"};
  ds.TitleAuthors[1] = {"ｶﾌﾞｼｷｶﾞｲｼｬ", 9, "ＭＳ ゴシック", "太字 斜体"};
  ds.PrtFont = {"本文", 10, "ＭＳ ゴシック", "標準"};
  // Index 0 is skipped and keeps what InitNewFile set. For example, i=1 gives A4 and orientation
  // 0, i=2 gives A2 and orientation 1, and i=3 gives A3 and orientation 1.
  for (int i = 1; i < PrtItemCount; ++i) {
    PrtItemRecord& item = ds.PrtItems[i];
    item.PrintFlag = static_cast<Byte>(i % 2);
    item.PaperSize = i % 3 == 0 ? PaperA3 : (i % 3 == 1 ? PaperA4 : PaperA2);
    item.Orientation = static_cast<Byte>((i / 2) % 2);
    item.Reserved = -i;
    // This appends to the chapter text InitNewFile left, rather than replacing it.
    item.ChapNo += "改";
  }
  ds.PrtChapNo = 1;
  ds.PrtChapHead = 0;
  ds.PrtSpareByte = 200;
  // The literal 2147483648 does not fit in int. Writing the value as -2147483647 - 1 yields the
  // smallest 32-bit value without overflow.
  ds.PrtSpareLong = -2147483647 - 1;
  ds.PrtFigNo = 1;
  return ds;
}

}  // namespace girvane::testing
