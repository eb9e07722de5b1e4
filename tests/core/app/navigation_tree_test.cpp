#include "app/navigation_tree.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "model/init.h"

using namespace girvane;

TEST(NavigationTree, NodesAreAddedParentsFirstWithUniqueKeys) {
  std::set<std::string> keys;
  for (const auto& node : TreeNodes()) {
    EXPECT_TRUE(keys.insert(node.key).second) << node.key;
    EXPECT_LT(node.parent, node.index) << node.key;
    if (node.parent != 0) {
      // A key extends its parent's key: "ID1-1-3" under "ID1-1".
      std::string parentKey = TreeNode(node.parent).key;
      EXPECT_EQ(std::string(node.key).rfind(parentKey + "-", 0), 0u) << node.key;
    }
  }
  EXPECT_EQ(TreeNode(16).text, std::string("ﾌﾞﾛｯｸ(ｼﾞｮｲﾝﾄ間)"));
  EXPECT_EQ(TreeNode(44).key, std::string("ID5"));
  EXPECT_THROW(TreeNode(45), std::out_of_range);
}

TEST(NavigationTree, WithoutAProjectNoItemShowsAPicture) {
  DataSet ds;
  TreeView view = TreePicture(ds);
  for (const auto& node : TreeNodes())
    if (node.kind == TreeNodeKind::Item || node.kind == TreeNodeKind::Print) {
      EXPECT_EQ(view[node.index].picture, PictureNone) << node.key;
    }
  EXPECT_EQ(view[1].picture, PictureGreenBookClosed);
  EXPECT_EQ(view[5].picture, PictureFolderClosed);
}

TEST(NavigationTree, OnlyTheFirstInputGroupExpanded) {
  DataSet ds;
  ds.TreeGroupFlag = {1, 0, 0, 0, 0, 0};
  TreeView view = TreePicture(ds);
  EXPECT_EQ(view[1], (TreeNodeState{PictureGreenBookOpen, true}));
  EXPECT_EQ(view[5], (TreeNodeState{PictureFolderOpen, true}));
  EXPECT_EQ(view[6], (TreeNodeState{PictureFolderClosed, false}));
  EXPECT_EQ(view[2], (TreeNodeState{PictureBlueBookClosed, false}));
  EXPECT_EQ(view[3], (TreeNodeState{PicturePinkBookClosed, false}));
  EXPECT_EQ(view[7].picture, PictureFolderClosed);
}

TEST(NavigationTree, AResultGroupAloneOpensItsRoot) {
  DataSet ds;
  ds.TreeGroupFlag = {0, 0, 0, 0, 0, 1};
  TreeView view = TreePicture(ds);
  EXPECT_EQ(view[3], (TreeNodeState{PicturePinkBookOpen, true}));
  EXPECT_EQ(view[9].expanded, false);
  EXPECT_EQ(view[10], (TreeNodeState{PictureFolderOpen, true}));
}

TEST(NavigationTree, NewProjectPictures) {
  DataSet ds;
  InitNewFile(ds);
  TreeView view = TreePicture(ds);
  // Inputs: basic conditions required, stage not available, moving supports optional.
  EXPECT_EQ(view[11].picture, 2);
  EXPECT_EQ(view[14].picture, 5);
  EXPECT_EQ(view[18].picture, 4);
  EXPECT_EQ(view[19].picture, 4);
  EXPECT_EQ(view[21].picture, 2);  // model figure
  EXPECT_EQ(view[22].picture, 5);  // step figure
  EXPECT_EQ(view[30].picture, 2);  // section conditions
  EXPECT_EQ(view[37].picture, 4);  // simplified dimensions
  EXPECT_EQ(view[38].picture, 5);
  EXPECT_EQ(view[41].picture, 2);
  EXPECT_EQ(view[43].picture, 5);
  EXPECT_EQ(view[4].picture, 5);  // stiffener layout
  EXPECT_EQ(view[PrintNode].picture, PicturePrinter);
  // The input groups are open, the result groups closed.
  for (int group : {5, 7, 9}) EXPECT_TRUE(view[group].expanded) << group;
  for (int group : {6, 8, 10}) EXPECT_FALSE(view[group].expanded) << group;
}

TEST(NavigationTree, EveryItemNodeShowsItsOwnStatus) {
  DataSet ds;
  // A distinct code in each place tells the nodes apart.
  ds.InputStatus = {1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 0};
  ds.OutputStatus = {5, 4, 3, 2, 1, 5, 4, 3, 2, 1, 0};
  ds.SectInputStatus = {1, 2, 3, 4, 5, 1, 2, 3, 0};
  ds.SectOutputStatus = {4, 3, 0};
  ds.WebInputStatus = {2, 5, 0};
  ds.WebOutputStatus = {1, 4, 0};
  ds.SectStructStatus = 3;
  ds.CalcDone = {1, 1, 1, 1, 1, 1, 0};  // every result made for the counts as they are
  TreeView view = TreePicture(ds);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(view[11 + i].picture, ds.InputStatus[i]) << i;
  for (int i = 0; i < 9; ++i) EXPECT_EQ(view[21 + i].picture, ds.OutputStatus[i]) << i;
  for (int i = 0; i < 8; ++i) EXPECT_EQ(view[30 + i].picture, ds.SectInputStatus[i]) << i;
  EXPECT_EQ(view[38].picture, 4);
  EXPECT_EQ(view[39].picture, 3);
  EXPECT_EQ(view[40].picture, 2);
  EXPECT_EQ(view[41].picture, 5);
  EXPECT_EQ(view[42].picture, 1);
  EXPECT_EQ(view[43].picture, 4);
  EXPECT_EQ(view[4].picture, 3);
}

TEST(NavigationTree, CodesOutsideTheTableShowNoPicture) {
  DataSet ds;
  ds.InputStatus[0] = 7;   // would be the open folder
  ds.PrintNodeImage = 21;  // beyond the picture list
  TreeView view = TreePicture(ds);
  EXPECT_EQ(view[11].picture, PictureNone);
  EXPECT_EQ(view[PrintNode].picture, PictureNone);
}

TEST(NavigationTree, CollapsingAGroupByHandIsKeptAtOnce) {
  DataSet ds;
  InitNewFile(ds);
  EXPECT_EQ(TreeNodeExpansionChanged(ds, 7, false), PictureFolderClosed);
  EXPECT_EQ(ds.TreeGroupFlag[2], 0);
  EXPECT_EQ(TreeNodeExpansionChanged(ds, 10, true), PictureFolderOpen);
  EXPECT_EQ(ds.TreeGroupFlag[5], 1);
  // A root keeps no state of its own.
  auto before = ds.TreeGroupFlag;
  EXPECT_EQ(TreeNodeExpansionChanged(ds, 2, false), PictureBlueBookClosed);
  EXPECT_EQ(ds.TreeGroupFlag, before);
}

// A result whose calculation is not done, or was made for other counts than
// the project has now, shows as not available whatever its status says: it
// would not be saved.
TEST(NavigationTree, ResultsThatWouldNotBeSavedShowAsNotAvailable) {
  DataSet ds;
  ds.OutputStatus = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0};
  ds.SectOutputStatus = {1, 1, 0};
  ds.WebOutputStatus = {1, 1, 0};
  auto pictures = [&ds] {
    const TreeView view = TreePicture(ds);
    std::vector<int> out;
    for (int node : {21, 22, 23, 29, 38, 42}) out.push_back(view[node].picture);
    return out;
  };
  EXPECT_EQ(pictures(), (std::vector<int>{1, 5, 5, 5, 5, 5}));
  ds.CalcDone = {1, 1, 1, 0, 1, 0, 0};
  EXPECT_EQ(pictures(), (std::vector<int>{1, 1, 1, 1, 1, 1}));
  // A carriage more: every result of the launching analysis and what was
  // built on it; the model figure draws the input.
  ds.CarriageCount = 1;
  EXPECT_EQ(pictures(), (std::vector<int>{1, 5, 5, 5, 5, 5}));
  ds.CarriageCount = 0;
  // Another number of web panel rows: only the web results.
  ds.WebPanelCount = 3;
  EXPECT_EQ(pictures(), (std::vector<int>{1, 1, 1, 1, 1, 5}));
}
