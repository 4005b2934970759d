#pragma once
// Shorthands for the Layer 3 generic window rows: the common shapes, and
// the extras the rows add to them.
#include <utility>
#include <vector>

#include "shell/GenericWindow.h"

namespace layer3rows {

inline constexpr const char* kCreate = "createAndGo";
inline constexpr const char* kDestroy = "destroy";

// Scalars in one editor.
inline GenericWindow Editor(const char* title, MibDefinitionTable table)
{
    GenericWindow window;
    window.title = title;
    window.table = table;
    window.itemType = SVT_SV;
    window.shape = GenericShape::Editor;
    return window;
}

// A table without Add and Delete.
inline GenericWindow Table(const char* title, MibDefinitionTable table, std::uint8_t itemType, int keyCount)
{
    GenericWindow window;
    window.title = title;
    window.table = table;
    window.itemType = itemType;
    window.keyCount = keyCount;
    window.shape = GenericShape::Table;
    return window;
}

// A table whose rows Add creates ("createAndGo") and Delete destroys
// ("destroy") through record `status`.
inline GenericWindow RowTable(const char* title, MibDefinitionTable table, std::uint8_t itemType, int keyCount,
                              int status)
{
    GenericWindow window = Table(title, table, itemType, keyCount);
    window.addVar = window.delVar = status;
    window.addText = kCreate;
    window.delText = kDestroy;
    return window;
}

// Rows are only added and deleted: Edit hidden, a double click opens nothing.
inline GenericWindow AddDeleteOnly(GenericWindow window)
{
    window.hiddenButtons |= gbEdit;
    window.clearDoubleClick = true;
    return window;
}

// The window stays in the global ConfigForm while it is shown.
inline GenericWindow KeptInConfigForm(GenericWindow window)
{
    window.keepInConfigForm = true;
    return window;
}

// A window of pages, in order.
inline GenericWindow Pages(const char* title, std::vector<GenericPage> pages)
{
    GenericWindow window;
    window.title = title;
    window.shape = GenericShape::Pages;
    window.pages = std::move(pages);
    return window;
}

// An editor page of scalars.
inline GenericPage EditorPage(const char* caption, MibDefinitionTable table)
{
    GenericPage page;
    page.caption = caption;
    page.table = table;
    page.itemType = SVT_SV;
    page.shape = GenericShape::Editor;
    return page;
}

// A table page without Add and Delete.
inline GenericPage TablePage(const char* caption, MibDefinitionTable table, std::uint8_t itemType, int keyCount)
{
    GenericPage page;
    page.caption = caption;
    page.table = table;
    page.itemType = itemType;
    page.keyCount = keyCount;
    page.shape = GenericShape::Table;
    return page;
}

// A table page whose rows Add creates and Delete destroys through record
// `status`.
inline GenericPage RowPage(const char* caption, MibDefinitionTable table, int keyCount, int status)
{
    GenericPage page = TablePage(caption, table, MVT_UMV, keyCount);
    page.addVar = page.delVar = status;
    page.addText = kCreate;
    page.delText = kDestroy;
    return page;
}

inline GenericWindow WithHeight(GenericWindow window, GenericSize height)
{
    window.height = height;
    return window;
}

inline GenericWindow WithWidth(GenericWindow window, GenericSize width)
{
    window.width = width;
    return window;
}

}  // namespace layer3rows
