/*
 * Turns a format version from 1 to 14 into the function that reads the rest of such a file. Each
 * numbered reader is one instance of readVersion with its version fixed at compile time, so a
 * block that a version lacks is never called. legacyReaderFor picks the reader from a table
 * indexed by the version minus one.
 */
#include "files/legacy_readers.h"

#include "files/legacy_blocks.h"

namespace girvane {
namespace {

// A file of version v: blocks A and B in every version, C from version 5,
// D from version 9 and E from version 8, in this order.
template <int v>
void readVersion(ValueReader& in, DataSet& ds) {
  // Block B tests ds.InputStatus[6], so block A must be read before it. Version 8 reads A, B, C
  // and E; version 9 adds D before E.
  ReadLegacyBlockA(in, ds, v);
  ReadLegacyBlockB(in, ds, v);
  if constexpr (v >= 5) ReadLegacyBlockC(in, ds, v);
  if constexpr (v >= 9) ReadLegacyBlockD(in, ds, v);
  if constexpr (v >= 8) ReadLegacyBlockE(in, ds, v);
}

}  // namespace

void ReadDataVer1(ValueReader& in, DataSet& ds) {
  readVersion<1>(in, ds);
}
void ReadDataVer2(ValueReader& in, DataSet& ds) {
  readVersion<2>(in, ds);
}
void ReadDataVer3(ValueReader& in, DataSet& ds) {
  readVersion<3>(in, ds);
}
void ReadDataVer4(ValueReader& in, DataSet& ds) {
  readVersion<4>(in, ds);
}
void ReadDataVer5(ValueReader& in, DataSet& ds) {
  readVersion<5>(in, ds);
}
void ReadDataVer6(ValueReader& in, DataSet& ds) {
  readVersion<6>(in, ds);
}
void ReadDataVer7(ValueReader& in, DataSet& ds) {
  readVersion<7>(in, ds);
}
void ReadDataVer8(ValueReader& in, DataSet& ds) {
  readVersion<8>(in, ds);
}
void ReadDataVer9(ValueReader& in, DataSet& ds) {
  readVersion<9>(in, ds);
}
void ReadDataVer10(ValueReader& in, DataSet& ds) {
  readVersion<10>(in, ds);
}
void ReadDataVer11(ValueReader& in, DataSet& ds) {
  readVersion<11>(in, ds);
}
void ReadDataVer12(ValueReader& in, DataSet& ds) {
  readVersion<12>(in, ds);
}
void ReadDataVer13(ValueReader& in, DataSet& ds) {
  readVersion<13>(in, ds);
}
void ReadDataVer14(ValueReader& in, DataSet& ds) {
  readVersion<14>(in, ds);
}

LegacyReader legacyReaderFor(Byte version) {
  // Entry k must be the reader of version k + 1.
  static constexpr LegacyReader readers[] = {
      ReadDataVer1,  ReadDataVer2,  ReadDataVer3,  ReadDataVer4, ReadDataVer5,
      ReadDataVer6,  ReadDataVer7,  ReadDataVer8,  ReadDataVer9, ReadDataVer10,
      ReadDataVer11, ReadDataVer12, ReadDataVer13, ReadDataVer14};
  // Versions 0 and 15 or above return before the table is indexed. Version 1 picks readers[0] and
  // version 14 picks readers[13].
  if (version < 1 || version > 14) return nullptr;
  return readers[version - 1];
}

}  // namespace girvane
