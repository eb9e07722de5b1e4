// Blocks A and B of the older format versions. Rows whose layout is that of
// the current format are read by its statements; the rest are read here, each
// once, under the versions that hold it.
#include "files/data_file_read_transfer.h"
#include "files/data_file_statements.h"
#include "files/legacy_blocks.h"

namespace girvane {
namespace {

using namespace data_file;

// Reads the status rows of versions 1 to 10. Version 1 starts at the input status row; from
// version 2 the tree flags and done row come first, and from version 4 also the section structure
// status.
void statusRows(ReadTransfer& io, DataSet& ds, int v) {
  if (v >= 2) {
    for (auto& flag : ds.TreeGroupFlag) io.item(flag);
    if (v >= 4) io.item(ds.SectStructStatus);
    calcDoneRow(io, ds);
  }
  inputStatusRow(io, ds);
  for (int i = 0; i <= 8; ++i) io.item(ds.OutputStatus[i]);
  // SectInputStatus holds three values up to version 5, six in versions 6 to 9, and the current
  // row in version 10.
  if (v <= 5) {
    for (int i = 0; i <= 2; ++i) io.item(ds.SectInputStatus[i]);
  } else if (v <= 9) {
    // Six values for the items 0, 1, 2, 4, 5 and 6: item 3 came later.
    for (int i : {0, 1, 2, 4, 5, 6}) io.item(ds.SectInputStatus[i]);
  } else {
    sectInputStatusRow(io, ds);
  }
  checkStatusRows(io, ds);
}

// The member count row holds 8 values up to version 3, 10 in versions 4 to 8, and 11 in versions 9
// and 10.
void memberRows(ReadTransfer& io, DataSet& ds, int v) {
  memberCountRow(io, ds, v <= 3 ? 8 : v <= 8 ? 10 : 11);
  mainGirderRangeRows(io, ds);
  memberTotalLengthRow(io, ds);
  if (v >= 3) memberTotalsRow(io, ds);
  if (v >= 9) {
    memberLines(io, ds);
    return;
  }
  // No member lines follow a count of zero or less. Otherwise the loop reads MemberCount + 1
  // records; a count of 3 reads records 0 to 3.
  if (ds.MemberCount <= 0) return;
  for (long i = 0; i <= ds.MemberCount; ++i) {
    MemberRecord& m = io.at(ds.Members, i);
    io.item(m.Kind);
    io.item(m.Length);
    // Versions 1 to 3 hold no member ends, so SetMemberPositions derives them after reading.
    if (v >= 4) {
      io.item(m.XStart);
      io.item(m.XEnd);
    }
    io.item(m.Stiffness);
    io.item(m.SpareDouble);
    io.item(m.Weight);
    io.item(m.NodeName);
    io.item(m.Camber);
    io.item(m.ConcLoad);
  }
}

// Versions 9 and 10 hold these rows in the current layout; earlier versions are read row by row
// below.
void supportStageSectionRows(ReadTransfer& io, DataSet& ds, int v) {
  if (v >= 9) {
    supportsStageSections(io, ds);
    return;
  }
  supportCountRows(io, ds, 5);
  for (long i = 0; i < ds.SupportCount; ++i) {
    FixedSupportRecord& s = io.at(ds.FixedSupports, i);
    io.item(s.Name);
    io.item(s.Span);
    io.item(s.Position);
    io.item(s.Height);
    io.item(s.HeightRef);
  }
  stageCountRow(io, ds, 2);
  for (long i = 0; i < ds.StageCount; ++i) {
    StageRecord& s = io.at(ds.StageData, i);
    io.item(s.Interval);
    io.item(s.Gradient);
  }
  // The section count row holds 5 values up to version 3 and 7 from version 4, when section lines
  // take the current layout.
  sectionCountRows(io, ds, v <= 3 ? 5 : 7);
  if (v >= 4) {
    sectionLines(io, ds);
    return;
  }
  for (long i = 0; i < ds.SectionCount; ++i) {
    SectionRecord& s = io.at(ds.Sections, i);
    io.item(s.Name);
    io.item(s.Kind);
    io.item(s.Length);
    io.item(s.Stiffness);
    io.item(s.SpareDouble);
  }
}

// The block count row holds 11 values in versions 1 and 2, 12 in version 3, and 14 from version 4.
void blockRows(ReadTransfer& io, DataSet& ds, int v) {
  blockCountRows(io, ds, v <= 2 ? 11 : v == 3 ? 12 : 14);
  if (v >= 3) blockTotalWeightRow(io, ds);
  if (v >= 4) {
    blockLines(io, ds);
    return;
  }
  for (long i = 0; i < ds.BlockCount; ++i) {
    BlockRecord& b = io.at(ds.Blocks, i);
    io.item(b.Name);
    io.item(b.Kind);
    io.item(b.Group);
    io.item(b.Length);
    io.item(b.Weight);
    // Only version 3 holds the weight per length.
    if (v == 3) io.item(b.WeightPerLength);
    io.item(b.SpareLong1);
    io.item(b.SpareLong2);
    io.item(b.SpareDouble1);
    io.item(b.SpareLong3);
    io.item(b.SpareLong4);
    io.item(b.SpareDouble2);
  }
}

void carriageAndWeightRows(ReadTransfer& io, DataSet& ds) {
  carriageCountRow(io, ds, 6);
  for (long i = 0; i < ds.CarriageCount; ++i) {
    CarriageRecord& c = io.at(ds.Carriages, i);
    io.item(c.Name);
    io.item(c.Height);
    io.item(c.RefKind);
    io.item(c.NodeNo);
    io.item(c.Position);
    io.item(c.NoWebCheck);
  }
  weightCountRow(io, ds, 5);
  for (long i = 0; i < ds.WeightCount; ++i) {
    CounterWeightRecord& w = io.at(ds.CounterWeights, i);
    io.item(w.Name);
    io.item(w.Weight);
    io.item(w.RefKind);
    io.item(w.NodeNo);
    io.item(w.Position);
  }
}

}  // namespace

// Versions 11 to 14 read the head of block A with the current statements. Older versions read it
// row by row, with the nose elevation pair between the basic condition rows. The supports, stage
// and sections follow in every version.
void ReadLegacyBlockA(ValueReader& in, DataSet& ds, int version) {
  ReadTransfer io(in);
  if (version >= 11) {
    statusTable(io, ds);
    basicConditions(io, ds);
    members(io, ds);
  } else {
    statusRows(io, ds, version);
    basicConditionRows(io, ds);
    io.item(ds.NoseElevMode);  // the nose elevation without its start node
    io.item(ds.NoseElevation);
    basicConditionSpareRows(io, ds);
    memberRows(io, ds, version);
  }
  supportStageSectionRows(io, ds, version);
}

// The step control rows close block B in every version.
void ReadLegacyBlockB(ValueReader& in, DataSet& ds, int version) {
  ReadTransfer io(in);
  if (version >= 9) {
    blocksAndStiffeners(io, ds);
    carriagesAndWeights(io, ds);
  } else {
    blockRows(io, ds, version);
    // Up to version 7 the stiffener rows are in every file; from version 8
    // only while the stiffener input is confirmed, as in the current format.
    if (version <= 7 || ds.InputStatus[6] == 1) stiffenerRows(io, ds);
    carriageAndWeightRows(io, ds);
  }
  steps(io, ds);
}

}  // namespace girvane
