#pragma once
// A click on empty list space lets the selected row go before any click
// handler runs; a window that hears only clicks, or only rows being
// selected, would stay in row mode over a row no longer selected. This
// runs the window's handler as well when the last selected row is let go.
#include <functional>

#include "vcl/ComCtrls.h"

inline void OnRowLetGo(TCustomListView* list, std::function<void(TObject*)> handler) {
    list->OnSelectItem = [list, handler](TObject* sender, TListItem*, bool selected) {
        if (!selected && !list->Selected()) handler(sender);
    };
}
