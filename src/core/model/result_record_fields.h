/*
 * Each overload lists one record's fields as calls of f. The RecordOf constraint accepts the
 * record type with or without const, so a writer with a const record and a reader with a mutable
 * one walk the same list in the same order. The order of the calls is the file layout: moving,
 * adding or removing a call shifts every later field, and a record member not named here is
 * neither written nor read.
 */
#pragma once
// The fields of every result record in the order the results file holds
// them: forEachField(record, f) calls f once per field. Nested records and
// fixed arrays are handed to f whole; f decides whether to descend (by calling
// forEachField on a record, or visiting each element of a std::array).
// Writers, readers and size checks share this one list.
#include <concepts>
#include <type_traits>

#include "model/launch_results.h"
#include "model/section_results.h"
#include "model/web_results.h"

namespace girvane {

// Holds only when R with const removed is exactly Record; a derived class or any other type
// matches none of the overloads in this header.
template <typename R, typename Record>
concept RecordOf = std::same_as<std::remove_const_t<R>, Record>;

// Text2 and Text3 sit between Remark and Origin in the file, and Origin comes last.
template <RecordOf<StepRecord> R, typename F>
void forEachField(R& r, F&& f) {
  f(r.Name);
  f(r.Feed);
  f(r.Advance);
  f(r.Remark);
  f(r.Text2);
  f(r.Text3);
  f(r.Origin);
}

template <RecordOf<BlockMarkRecord> R, typename F>
void forEachField(R& r, F&& f) {
  f(r.Type);
  f(r.Label);
  f(r.XStart);
  f(r.XEnd);
  f(r.StartFactor);
  f(r.EndFactor);
}

template <RecordOf<NamedPosRecord> R, typename F>
void forEachField(R& r, F&& f) {
  f(r.Name);
  f(r.X);
}

template <RecordOf<TipGapRecord> R, typename F>
void forEachField(R& r, F&& f) {
  f(r.TipX);
  f(r.GapLow);
  f(r.GapHigh);
}

template <RecordOf<StepElemRecord> R, typename F>
void forEachField(R& r, F&& f) {
  f(r.Length);
  f(r.XStart);
  f(r.XEnd);
  f(r.Inertia);
  f(r.Elasticity);
  f(r.Load);
}

template <RecordOf<ElemShapeRecord> R, typename F>
void forEachField(R& r, F&& f) {
  f(r.StartCamber);
  f(r.EndCamber);
  f(r.StartCrossbeam);
  f(r.EndCrossbeam);
}

template <RecordOf<PointLoadRecord> R, typename F>
void forEachField(R& r, F&& f) {
  f(r.Node);
  f(r.Load);
}

template <RecordOf<StepSupportRecord> R, typename F>
void forEachField(R& r, F&& f) {
  f(r.X);
  f(r.SupportNo);
  f(r.Node);
  f(r.PresetDisp);
  f(r.RestraintCode);
  f(r.LiftOff);
}

template <RecordOf<NodeValueRecord> R, typename F>
void forEachField(R& r, F&& f) {
  f(r.Node);
  f(r.Value1);
  f(r.Value2);
}

// Start and end values come in pairs: both X, then both M, then both S.
template <RecordOf<ElemForceRecord> R, typename F>
void forEachField(R& r, F&& f) {
  f(r.X1);
  f(r.X2);
  f(r.M1);
  f(r.M2);
  f(r.S1);
  f(r.S2);
}

template <RecordOf<StepReactRecord> R, typename F>
void forEachField(R& r, F&& f) {
  f(r.Node);
  f(r.X);
  f(r.Reaction);
}

// Same layout as StepReactRecord, with Acting in the place of Node.
template <RecordOf<SupportReactRecord> R, typename F>
void forEachField(R& r, F&& f) {
  f(r.Acting);
  f(r.X);
  f(r.Reaction);
}

template <RecordOf<TipReachRecord> R, typename F>
void forEachField(R& r, F&& f) {
  f(r.Feed);
  f(r.TipHeight);
  f(r.SupportHeight);
  f(r.Diff);
  // Reserved is visited like the named fields so that Step keeps its place after it.
  f(r.Reserved);
  f(r.Step);
}

template <RecordOf<TurnRecord> R, typename F>
void forEachField(R& r, F&& f) {
  f(r.PivotSupport);
  f(r.Resisting);
  f(r.Overturning);
  f(r.Ratio);
}

template <RecordOf<MaxForceCase> R, typename F>
void forEachField(R& r, F&& f) {
  f(r.X);
  f(r.M);
  f(r.S);
  f(r.R);
  f(r.Step);
  f(r.Advance);
  // Spare closes each case and is still visited, so the next case starts where the reader expects
  // it.
  f(r.Spare);
}

// Label comes before the cases, so the text of the row is read first.
template <RecordOf<MaxForceRecord> R, typename F>
void forEachField(R& r, F&& f) {
  f(r.Label);
  f(r.Cases);
}

template <RecordOf<StressPointResult> R, typename F>
void forEachField(R& r, F&& f) {
  f(r.ShearCoef);
  f(r.PosZ);
  f(r.PosY);
  f(r.Sigma);
  f(r.SigmaAllow);
  f(r.SigmaAllowTension);
  f(r.SigmaAllowComp);
  f(r.SigmaAllowLocal);
  // Holds the slot between the local allowable stress and Tau; dropping it would shift Tau and
  // every field after it.
  f(r.Reserved);
  f(r.Tau);
  f(r.TauAllow);
  f(r.CombinedRatio);
  f(r.ResistMoment);
  f(r.ResistShear);
  f(r.Ok);
}

template <RecordOf<SectCaseResult> R, typename F>
void forEachField(R& r, F&& f) {
  // Present leads the case, and Reserved1 to Reserved6 are each visited where they stand to keep
  // the layout.
  f(r.Present);
  f(r.GradeUpper);
  f(r.GradeLower);
  f(r.GradeWeb);
  f(r.WidthUpperL);
  f(r.WidthUpper);
  f(r.WidthUpperR);
  f(r.EffWidthUpper);
  f(r.PlateWidthUpperL);
  f(r.PlateWidthUpper);
  f(r.PlateWidthUpperR);
  f(r.PlateEffWidthUpper);
  f(r.ThickUpper);
  f(r.WidthLowerL);
  f(r.WidthLower);
  f(r.WidthLowerR);
  f(r.EffWidthLower);
  f(r.PlateWidthLowerL);
  f(r.PlateWidthLower);
  f(r.PlateWidthLowerR);
  f(r.PlateEffWidthLower);
  f(r.ThickLower);
  f(r.WebHeight);
  f(r.WebHeight2);
  f(r.WebThick);
  f(r.RibHeightUpper);
  f(r.RibThickUpper);
  f(r.RibCountUpper);
  f(r.RibCountUpper2);
  f(r.RibHeightLower);
  f(r.RibThickLower);
  f(r.RibCountLower);
  f(r.RibCountLower2);
  f(r.UnbracedUpper);
  f(r.UnbracedLower);
  f(r.Reserved1);
  f(r.FibreYUpper);
  f(r.FibreYLower);
  f(r.WebYUpper);
  f(r.WebYLower);
  f(r.InputAllowTensionUpper);
  f(r.InputAllowTensionLower);
  f(r.InputAllowCompUpper);
  f(r.InputAllowCompLower);
  f(r.InputTauAllow);
  f(r.CompArea);
  f(r.Reserved2);
  f(r.CompY);
  f(r.CompAz);
  f(r.CompAy);
  f(r.CompAzz);
  f(r.CompAyy);
  f(r.CompIz0);
  f(r.CompIy0);
  f(r.CompIzz);
  f(r.CompIyy);
  f(r.Reserved3);
  f(r.CentroidZ);
  f(r.CentroidY);
  f(r.Reserved4);
  f(r.Area);
  f(r.Reserved5);
  f(r.InertiaLateral);
  f(r.Inertia);
  f(r.InertiaProduct);
  f(r.TorsionConst);
  f(r.GrossCentroidZ);
  f(r.GrossCentroidY);
  f(r.GrossArea);
  f(r.GrossInertiaLateral);
  f(r.GrossInertia);
  f(r.GrossInertiaProduct);
  // Points comes after the section properties and before the extreme stresses, in a single call.
  f(r.Points);
  f(r.SigmaUpper);
  f(r.SigmaLower);
  f(r.SigmaAllowUpper);
  f(r.SigmaAllowLower);
  f(r.TauWeb);
  f(r.TauAllowWeb);
  f(r.RatioMax);
  f(r.Reserved6);
  f(r.Ok);
}

template <RecordOf<SectResultRecord> R, typename F>
void forEachField(R& r, F&& f) {
  // The record is its Cases alone; ResistRecord below has the same shape.
  f(r.Cases);
}

template <RecordOf<ResistCase> R, typename F>
void forEachField(R& r, F&& f) {
  // Present leads each case, as it does in SectCaseResult.
  f(r.Present);
  f(r.Design);
  f(r.Resist);
  f(r.Exceeds);
}

template <RecordOf<ResistRecord> R, typename F>
void forEachField(R& r, F&& f) {
  f(r.Cases);
}

template <RecordOf<ResistFigPoint> R, typename F>
void forEachField(R& r, F&& f) {
  f(r.X);
  f(r.Value);
  f(r.Flag);
}

template <RecordOf<SpareResultRecord> R, typename F>
void forEachField(R& r, F&& f) {
  f(r.Text);
  f(r.Data);
}

template <RecordOf<WebSumRecord> R, typename F>
void forEachField(R& r, F&& f) {
  // The flag and a reserved field come first, then the three stiffener texts, then upper and lower
  // values in pairs.
  f(r.AnyComputed);
  f(r.SumReserved);
  f(r.UpperStiffText);
  f(r.LowerStiffText);
  f(r.VertStiffText);
  f(r.UpperComputed);
  f(r.LowerComputed);
  f(r.UpperNu);
  f(r.LowerNu);
  f(r.UpperNuReq);
  f(r.LowerNuReq);
  f(r.UpperRatio);
  f(r.LowerRatio);
  f(r.UpperOK);
  f(r.LowerOK);
}

template <RecordOf<WebUpperDetailRecord> R, typename F>
void forEachField(R& r, F&& f) {
  f(r.Computed);
  f(r.Label);
  f(r.DetailReserved1);
  f(r.DetailReserved2);
  f(r.A);
  f(r.B);
  f(r.T);
  f(r.Alpha);
  f(r.Sigma1);
  f(r.Sigma2);
  f(r.Tau);
  f(r.Psi);
  f(r.Eta);
  f(r.SigmaE);
  f(r.KSigma);
  f(r.KTau);
  f(r.ParamR);
  f(r.Nu);
  f(r.NuB);
  f(r.NuRatio);
  f(r.OK);
}

template <RecordOf<WebLowerDetailRecord> R, typename F>
void forEachField(R& r, F&& f) {
  // Unlike the upper record, where Label is second, this list puts Computed, Method and the
  // computed values before Label and the dimensions, so the two lists cannot be merged.
  f(r.Computed);
  f(r.Method);
  f(r.Sigma1);
  f(r.Sigma2);
  f(r.Tau);
  f(r.Psi);
  f(r.Eta);
  f(r.SigmaE);
  f(r.KSigma);
  f(r.KTau);
  f(r.ParamR);
  f(r.Nu);
  f(r.NuB);
  f(r.NuRatio);
  f(r.OK);
  f(r.Label);
  f(r.DetailReserved1);
  f(r.DetailReserved2);
  f(r.A);
  f(r.B);
  f(r.WebHeight);
  f(r.T);
  f(r.Grade);
  f(r.SigmaF);
  f(r.Alpha);
  f(r.Y1);
  f(r.Y2);
  f(r.CY1);
  f(r.CY2);
  f(r.SigmaX1);
  f(r.SigmaX2);
  f(r.SigmaY1);
  f(r.SigmaY2);
  // The Dast fields form a second group after the base values, with their own reserved slots
  // DastReserved1 and DastReserved2.
  f(r.DastTau);
  f(r.DastPsi);
  f(r.PsiWeb);
  f(r.DastSigmaE);
  f(r.KSigmaX);
  f(r.DastReserved1);
  f(r.KP1);
  f(r.KP2);
  f(r.DastKTau);
  f(r.SigmaX1Ki);
  f(r.TauKi);
  f(r.SigmaY1Ki);
  f(r.DastReserved2);
  f(r.SigmaV0);
  f(r.SigmaVKi0);
  f(r.SigmaV);
  f(r.SigmaVKi);
  f(r.FTau);
  f(r.LambdaV);
  f(r.Kappa);
  f(r.VorhNuB);
  f(r.RatioKiX);
  f(r.RatioKiY);
  f(r.ErfNuBX);
  f(r.ErfNuBY);
  f(r.ErfNuBTau);
  f(r.ErfNuB);
  f(r.DastNuRatio);
  f(r.DastOK);
}

template <RecordOf<WebDetailRecord> R, typename F>
void forEachField(R& r, F&& f) {
  // UpperSub comes before LowerSub, each in one call.
  f(r.UpperSub);
  f(r.LowerSub);
}

template <RecordOf<WebGuideSubRecord> R, typename F>
void forEachField(R& r, F&& f) {
  f(r.Computed);
  f(r.Label);
  // Three reserved fields are visited in place: two between Label and A, one between B and CEff.
  f(r.GuideReserved1);
  f(r.GuideReserved2);
  f(r.A);
  f(r.B);
  f(r.GuideReserved3);
  f(r.CEff);
  f(r.WebHeight);
  f(r.T);
  f(r.Grade);
  f(r.SigmaF);
  f(r.Alpha);
  f(r.Y1);
  f(r.Y2);
  f(r.SigmaX0);
  f(r.SigmaX1);
  f(r.SigmaP0);
  f(r.SigmaP1);
  f(r.SigmaC);
  f(r.SigmaB);
  f(r.Tau);
  f(r.ACr);
  f(r.PsiP);
  f(r.EtaP);
  f(r.SigmaE);
  f(r.KP);
  f(r.KC);
  f(r.KB);
  f(r.KTau);
  f(r.RP);
  f(r.RC);
  f(r.RB);
  f(r.RTau);
  f(r.FactorP);
  f(r.FactorC);
  f(r.FactorB);
  f(r.FactorTau);
  f(r.SigmaPCr);
  f(r.SigmaCCr);
  f(r.SigmaBCr);
  f(r.TauCr);
  f(r.SF);
  f(r.Nu);
  f(r.NuRatio);
  f(r.OK);
}

template <RecordOf<WebGuideRecord> R, typename F>
void forEachField(R& r, F&& f) {
  // The record is its GuideSub alone.
  f(r.GuideSub);
}

template <RecordOf<WebOrderRecord> R, typename F>
void forEachField(R& r, F&& f) {
  // Label, then the row, group and side numbers, the web and governing values, and the Sub fields
  // last.
  f(r.Label);
  f(r.RowNo);
  f(r.GroupNo);
  f(r.Side);
  f(r.Web);
  f(r.Governing);
  f(r.Stiffener);
  f(r.SubComputed);
  f(r.SubExisting);
  f(r.SubRequired);
  f(r.SubRatio);
  f(r.SubOK);
}

}  // namespace girvane
