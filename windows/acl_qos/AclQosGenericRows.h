#pragma once
// Shorthands for the access control and QoS generic window rows.
#include "shell/GenericWindow.h"

namespace aclqosrows {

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

// A CPU interface filtering profile or rule table: Add and Delete through
// its row status, 450 × scale high, value formats on its rows.
inline GenericWindow FilterTable(const char* title, MibDefinitionTable table, int keyCount, int status,
                                 std::vector<GenericFormat> formats)
{
    GenericWindow window = RowTable(title, table, MVT_UMV, keyCount, status);
    window.height = Scaled(450);
    window.formats = std::move(formats);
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

}  // namespace aclqosrows
