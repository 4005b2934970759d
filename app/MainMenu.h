#pragma once
// The main menu as data: every item of the tree in design order, and the
// fixed menu profile that shows and hides items by their caption paths.
#include <initializer_list>

class TComponent;
class TMenuItem;

// One item: its depth (0 for the menu bar), its caption exactly as designed
// ("-" a separator), whether it is designed visible, its component name
// where one is known, and the handler name of its command (the registry's
// key). Sub-items follow their item.
struct MainMenuRow {
    int level;
    const char* caption;
    bool visible;
    const char* name;
    const char* handler;
};

extern const MainMenuRow MainMenuRows[];
extern const int MainMenuRowCount;

// Builds the tree of the rows under root; items are owned by owner. A
// click runs the registered command of the item's handler name; an item
// whose command is not registered is disabled.
void BuildMainMenu(TComponent* owner, TMenuItem* root);

// The item at a path of captions below root; nullptr when any step is missing.
TMenuItem* FindMenuPath(TMenuItem* root, std::initializer_list<const char*> captions);

// One entry of the fixed menu profile: a caption path (at most four steps,
// the unused ones null) and the visibility it gets.
struct MenuProfileRow {
    const char* path[4];
    bool visible;
};

extern const MenuProfileRow ImageMenuProfile[];
extern const int ImageMenuProfileCount;
extern const MenuProfileRow FixedMenuProfile[];
extern const int FixedMenuProfileCount;

// Apply the two parts of the fixed profile; an entry whose item does not
// exist is skipped.
void SetImageMenus(TMenuItem* root);
void SetFixedMenus(TMenuItem* root);
