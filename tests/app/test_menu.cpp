// The main menu's tree against the command registry: every command is
// reached by one item, handler names are not shared, every path of the
// fixed menu profile exists, and an item whose command is not registered
// cannot be clicked.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/AreaCommands.h"
#include "app/MainMenu.h"
#include "shell/MenuCommand.h"
#include "vcl/Menus.h"

namespace {

// The only handler two items share: both "Refresh Panel" items.
const std::string SharedHandler = "RefreshPanel1Click";

// Groups the table's rows by handler name, skipping rows whose handler is null. Each vector points
// into the static MainMenuRows table in table order, so a handler set on two rows maps to a vector
// of size 2.
std::map<std::string, std::vector<const MainMenuRow*>> RowsByHandler()
{
    std::map<std::string, std::vector<const MainMenuRow*>> rows;
    for (int i = 0; i < MainMenuRowCount; ++i)
        if (MainMenuRows[i].handler) rows[MainMenuRows[i].handler].push_back(&MainMenuRows[i]);
    return rows;
}

TEST(MainMenuCommands, EveryRegisteredCommandIsReachedByExactlyOneItem)
{
    // The registry must be filled before Commands().All() is read. The ASSERT_FALSE below keeps
    // the loop from passing over an empty registry with nothing checked.
    RegisterAllCommands();
    const auto rows = RowsByHandler();
    ASSERT_FALSE(Commands().All().empty());
    for (const MenuCommand* command : Commands().All()) {
        const auto found = rows.find(command->handler);
        ASSERT_NE(found, rows.end()) << command->handler << " has no menu item";
        // SharedHandler is the one handler allowed on two rows. Every other registered handler
        // must be on exactly one row, so a second copy or a missing row fails here.
        const std::size_t expected = command->handler == SharedHandler ? 2 : 1;
        EXPECT_EQ(found->second.size(), expected) << command->handler;
        bool named = false;
        // A match on any one row is enough. For SharedHandler either of its two rows may carry the
        // command's item name.
        for (const MainMenuRow* row : found->second) named = named || std::string(row->name) == command->item;
        EXPECT_TRUE(named) << command->handler << " is registered for item " << command->item;
    }
}

// Only the static table is checked, so no commands need to be registered. Rows with a null handler
// or a null name are left out of both counts.
TEST(MainMenuCommands, NoTwoItemsShareAHandlerOrAComponentName)
{
    std::map<std::string, int> names;
    for (const auto& [handler, rows] : RowsByHandler())
        EXPECT_TRUE(rows.size() == 1 || handler == SharedHandler) << handler << " on " << rows.size() << " items";
    for (int i = 0; i < MainMenuRowCount; ++i)
        if (MainMenuRows[i].name) ++names[MainMenuRows[i].name];
    for (const auto& [name, count] : names) EXPECT_EQ(count, 1) << name;
}

TEST(MainMenuCommands, EveryProfilePathResolvesToAnItem)
{
    RegisterAllCommands();
    TComponent owner(nullptr);
    TMenuItem root(&owner);
    BuildMainMenu(&owner, &root);
    // Both profile tables are walked the same way against the one built menu.
    for (const auto& [rows, count] : {std::pair<const MenuProfileRow*, int>{ImageMenuProfile, ImageMenuProfileCount},
                                      std::pair<const MenuProfileRow*, int>{FixedMenuProfile, FixedMenuProfileCount}}) {
        for (int i = 0; i < count; ++i) {
            const MenuProfileRow& row = rows[i];
            std::vector<const char*> path;
            // Null steps are dropped wherever they sit, so a shorter path can fill a fixed-size
            // array.
            for (const char* step : row.path)
                if (step) path.push_back(step);
            TMenuItem* item = &root;
            std::string shown;
            for (const char* step : path) {
                // Every step is appended before it is looked up, so the failure message shows the
                // path up to and including the step that failed, for example "File > Export > ".
                shown += std::string(step) + " > ";
                TMenuItem* next = nullptr;
                // The first child whose caption equals the step is taken. Once a step finds
                // nothing, item becomes null, and the item check keeps later steps from reading
                // it. The whole path then ends as null.
                for (int c = 0; item && c < item->Count() && !next; ++c)
                    if (item->Items(c)->Caption() == step) next = item->Items(c);
                item = next;
            }
            EXPECT_NE(item, nullptr) << "profile path " << shown << "is not in the menu";
        }
    }
}

TEST(MainMenuCommands, ItemsWithoutARegisteredCommandAreDisabled)
{
    RegisterAllCommands();
    TComponent owner(nullptr);
    TMenuItem root(&owner);
    BuildMainMenu(&owner, &root);
    int checked = 0;
    for (int i = 0; i < MainMenuRowCount; ++i) {
        const MainMenuRow& row = MainMenuRows[i];
        // A row without a handler has no command to look up. A row without a name has no component
        // that FindComponent could return.
        if (!row.handler || !row.name) continue;
        auto* item = dynamic_cast<TMenuItem*>(owner.FindComponent(row.name));
        ASSERT_NE(item, nullptr) << row.name;
        EXPECT_EQ(item->Enabled(), Commands().FindHandler(row.handler) != nullptr) << row.handler;
        ++checked;
    }
    // The floor keeps the test from passing when only a few rows qualify, for example if most rows
    // were skipped.
    EXPECT_GT(checked, 400);
}

}  // namespace
