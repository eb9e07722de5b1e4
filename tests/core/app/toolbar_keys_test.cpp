/*
 * Checks that ToolbarMenuItem maps each toolbar key that is neither empty nor VIEW-prefixed to a
 * distinct non-separator item of MainMenus, and maps view, empty and unknown keys to an empty
 * name.
 */
#include "app/toolbar_keys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "app/main_menu.h"

namespace girvane {
namespace {

bool MenuBarHasItem(std::string_view name) {
  for (const MenuDef& menu : MainMenus())
    for (const MenuItemDef& item : menu.items)
      if (!item.separator && name == item.name) return true;
  return false;
}

TEST(ToolbarMenuItem, EveryCommandKeyNamesAnItemOfTheMenuBar) {
  std::set<std::string_view> items;
  for (const ToolButtonDef& def : ToolButtons()) {
    const std::string_view key = def.key;
    // rfind with position 0 can only match at the start, so this works as a prefix test.
    if (key.empty() || key.rfind("VIEW", 0) == 0) continue;
    const std::string_view item = ToolbarMenuItem(key);
    EXPECT_TRUE(MenuBarHasItem(item)) << key << " -> " << item;
    // Two keys never run one command.
    EXPECT_TRUE(items.insert(item).second) << key;
  }
}

TEST(ToolbarMenuItem, KeysWithoutACommandNameNoItem) {
  for (const char* key : {"VIEW1", "VIEW2", "VIEW3", "VIEW4", "", "OTHER", "new"})
    EXPECT_EQ(ToolbarMenuItem(key), "") << key;
}

}  // namespace
}  // namespace girvane
