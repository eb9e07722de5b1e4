/*
 * Binds the shared version-15 statement list to a reading transfer, filling ds.
 */
#include "files/data_file_reader.h"

#include "files/data_file_read_transfer.h"
#include "files/data_file_statements.h"

namespace girvane {

void ReadDataVer15(ValueReader& in, DataSet& ds) {
  ReadTransfer io(in);
  data_file::transferVersion15(io, ds);
}

}  // namespace girvane
