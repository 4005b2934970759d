#pragma once
// Shorthands for the security generic window rows: the common shapes, and
// the extras the rows add to them.
#include "shell/GenericWindow.h"

namespace securityrows {

inline constexpr const char* kCreate = "createAndGo";
inline constexpr const char* kDestroy = "destroy";

// Scalars in one editor.
inline GenericWindow Editor(const char* title, MibDefinitionTable table)
{
    return {.title = title, .table = table, .itemType = SVT_SV, .shape = GenericShape::Editor};
}

// A table without Add and Delete.
inline GenericWindow Table(const char* title, MibDefinitionTable table, std::uint8_t itemType, int keyCount)
{
    return {.title = title, .table = table, .itemType = itemType, .keyCount = keyCount, .shape = GenericShape::Table};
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

// Edit hidden and a double click opens nothing: rows are only added or
// deleted here.
inline GenericWindow WithoutEdit(GenericWindow window)
{
    window.hiddenButtons |= gbEdit;
    window.clearDoubleClick = true;
    return window;
}

// Rows are only deleted here: Edit and Add hidden, a double click opens
// nothing.
inline GenericWindow DeleteOnly(GenericWindow window)
{
    window = WithoutEdit(std::move(window));
    window.hiddenButtons |= gbAdd;
    return window;
}

inline GenericWindow WithWidth(GenericWindow window, GenericSize width)
{
    window.width = width;
    return window;
}

inline GenericWindow WithHeight(GenericWindow window, GenericSize height)
{
    window.height = height;
    return window;
}

inline GenericWindow WithFormats(GenericWindow window, std::vector<GenericFormat> formats)
{
    window.formats = std::move(formats);
    return window;
}

// Records shown masked: list column, editor row and row hint.
inline GenericWindow Masked(GenericWindow window, std::vector<int> records)
{
    window.masked = std::move(records);
    return window;
}

// Records a write may leave empty (tag 99 on their value controls).
inline GenericWindow MayStayEmpty(GenericWindow window, std::vector<int> records)
{
    window.mayStayEmpty = std::move(records);
    return window;
}

}  // namespace securityrows
