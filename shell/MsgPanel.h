#pragma once
// The message bar at the bottom of a generic editor or table: the status
// target of the frame's binder.
#include "vcl/ExtCtrls.h"

class TStatusBar;

class TMsgPanel : public TPanel {
public:
    // The bar's parent is the owner.
    explicit TMsgPanel(TComponent* AOwner);

    TStatusBar* StatusBar = nullptr;
};
