/*
 * Builds the message bar: a panel as tall as its bottom-aligned status bar, parented to an owner
 * that is a windowed control.
 */
#include "shell/MsgPanel.h"

#include "vcl/ComCtrls.h"

namespace {
constexpr int kBarHeight = 20;
}

TMsgPanel::TMsgPanel(TComponent* AOwner) : TPanel(AOwner) {
    SetHeight(kBarHeight);
    StatusBar = new TStatusBar(this);
    StatusBar->SetParent(this);
    StatusBar->SetHeight(kBarHeight);
    StatusBar->SetAlign(alBottom);
    if (auto* parent = dynamic_cast<TWinControl*>(AOwner)) SetParent(parent);
}
