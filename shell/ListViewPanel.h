#pragma once
// The list of a generic table and the RowStatus settings of its Add and
// Delete buttons.
#include <string>

#include "vcl/ExtCtrls.h"

class QvSNMPRequest2Edits;
class TCtrlBtnPanel;
class TListView;

class TListViewPanel : public TPanel {
public:
    // The owner is the frame's client panel and also the parent.
    TListViewPanel(TComponent* AOwner, QvSNMPRequest2Edits* binder);

    // Chooses the visible buttons of a column for a table.
    virtual void ArrangeCtrlBtn(TCtrlBtnPanel* column);

    TListView* ListView = nullptr;
    // RowStatus variables written by Delete and Add; -1 when the table has none.
    int DelVar = -1;
    int AddVar = -1;
    std::string AddText;
    std::string DelText;
};
