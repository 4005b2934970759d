#pragma once
// One generic configuration window as data: what a menu command gives the
// generic window (title, descriptor table, item type and keys, shape, Add
// and Delete, and its extra settings). OpenGenericWindow builds, shows and
// frees it.
#include <cstdint>
#include <string>
#include <vector>

#include "snmp/MibTypes.h"

class QvSNMPRequest2Edits;
class TComponent;
class TControl;

using TControlCheck = int (*)(TControl* control);
using TBinderFactory = QvSNMPRequest2Edits* (*)(TComponent* owner);

enum class GenericShape : std::uint8_t { Editor, Table, Pages };

// A change of the window's width or height once it is built.
struct GenericSize {
    enum Kind : std::uint8_t { Keep, Fixed, Scaled, Grown } kind = Keep;
    int value = 0;
};
// value pixels as they stand.
constexpr GenericSize Fixed(int value) { return {GenericSize::Fixed, value}; }
// trunc(value × the main window's scale).
constexpr GenericSize Scaled(int value) { return {GenericSize::Scaled, value}; }
// The built size plus trunc(value × scale); a negative value shrinks it.
constexpr GenericSize GrownBy(int value) { return {GenericSize::Grown, value}; }

// A value format for one record's edit, with the custom check of "%s{Z}".
struct GenericFormat {
    int index;
    const char* format;
    TControlCheck check = nullptr;
};

// Buttons of the button column a window hides.
enum GenericButton : unsigned {
    gbEdit = 1,
    gbAdd = 2,
    gbDelete = 4,
    gbSetChecked = 8,
    gbCheckAll = 16,
    gbClearChecks = 32,
    gbRefresh = 64,
};

// An editor or table page of a page window.
struct GenericPage {
    const char* caption = "";
    MibDefinitionTable table = nullptr;
    std::uint8_t itemType = SVT_SV;
    int keyCount = 0;
    GenericShape shape = GenericShape::Editor;
    int addVar = -1;
    const char* addText = nullptr;
    int delVar = -1;
    const char* delText = nullptr;
    std::vector<GenericFormat> formats;
    unsigned hiddenButtons = 0;
    // The page's Stop button shown.
    bool showStop = false;
    // The page's list no longer opens the Edit dialog on a double click.
    bool clearDoubleClick = false;
    // Records shown masked on this page (list column, editor row and row hint).
    std::vector<int> masked;
};

struct GenericWindow {
    // The caption before the agent address, exactly ("802.1p GARP Table: ").
    const char* title = "";
    MibDefinitionTable table = nullptr;
    std::uint8_t itemType = SVT_SV;
    int keyCount = 0;
    GenericShape shape = GenericShape::Editor;
    // RowStatus record and texts of Add and Delete; -1 and none: no button.
    int addVar = -1;
    const char* addText = nullptr;
    int delVar = -1;
    const char* delText = nullptr;
    // Pages, in order, for GenericShape::Pages.
    std::vector<GenericPage> pages;
    std::vector<GenericFormat> formats;
    // Records shown masked (list column, editor row and row hint).
    std::vector<int> masked;
    // Records that may stay empty in a write (their value control's tag 99).
    std::vector<int> mayStayEmpty;
    // Font character set of the list view and the value controls; -1 keeps.
    int charset = -1;
    // The row editor's value-control width and layout (1 one line, 2 one
    // column); 0 keeps. editWidthGrowth widens it by trunc(n × scale).
    int editWidth = 0;
    int editLayout = 0;
    int editWidthGrowth = 0;
    unsigned hiddenButtons = 0;
    bool showStop = false;
    // The list's double click no longer opens the Edit dialog.
    bool clearDoubleClick = false;
    GenericSize width;
    GenericSize height;
    // Request time-out in units of 10 ms; 0 keeps the session's.
    int timeout = 0;
    // SNMPv1 is switched to SNMPv2c while the window is open.
    bool switchToV2c = false;
    // A binder of the window's own class; null: QvSNMPRequest2Edits.
    TBinderFactory makeBinder = nullptr;
    // The window stays in the global ConfigForm while it is shown.
    bool keepInConfigForm = false;
    // Run before the window is built; an exception refuses the command and
    // its message goes to panel 0 of the main window's status bar.
    void (*readFirst)() = nullptr;
    // Run after the window was closed and freed.
    void (*afterClose)() = nullptr;
    // MVT_SV: the row's instance.
    const char* instance = nullptr;
};

// Builds the window, shows it modally and frees it.
void OpenGenericWindow(const GenericWindow& window);
