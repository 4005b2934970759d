/*
 * Defines the single application context and binds the global names to its fields, so both
 * spellings reach the same storage.
 */
#include "shell/AppContext.h"

#include "vcl/ComCtrls.h"

TAppContext App;

std::string& AgentAddressText = App.AgentAddressText;
std::string& StackingModeText = App.StackingModeText;
TListView*& UnitList = App.UnitList;
int& UnitCount = App.UnitCount;

TStatusPanel* TAppContext::StatusPanel0() const
{
    if (!StatusBar || StatusBar->Panels()->Count() == 0) return nullptr;
    return StatusBar->Panels()->Items(0);
}
