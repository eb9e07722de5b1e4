#include "model/init.h"

namespace girvane {

void InitGlobal(DataSet& ds) {
  ds = DataSet{};
}

void InitNewFile(DataSet& ds) {
  InitGlobal(ds);
  // The three input groups of the navigation tree start expanded.
  ds.TreeGroupFlag = {1, 0, 1, 0, 1, 0};
  ds.SectStructStatus = 5;
  ds.PrintNodeImage = 20;
  // Stage (3) is not available; moving supports (7) and counterweights (8)
  // are optional and open. Element 10 is unused and stays 0.
  ds.InputStatus = {2, 2, 2, 5, 2, 2, 2, 4, 4, 2, 0};
  ds.OutputStatus = {2, 5, 5, 5, 5, 5, 5, 5, 5, 5, 0};
  ds.SectInputStatus = {2, 4, 4, 4, 4, 4, 4, 4, 0};
  ds.SectOutputStatus = {5, 5, 0};
  ds.WebInputStatus = {2, 2, 0};
  ds.WebOutputStatus = {5, 5, 0};
}

}  // namespace girvane
