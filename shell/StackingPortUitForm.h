#pragma once
// The port picker: a borderless form embedded in a tab page of a window,
// with one inner tab per stack unit and 64 port check boxes per unit. Box
// (u - 1) * 64 + p - 1 is port p of unit u; windows address boxes by that
// index or bind them to a port-list variable with AllPortNumbersText().
#include <string>

#include "vcl/Forms.h"

class TList;
class TPageControl;
class TScrollBox;

class TStackingPortUitForm : public TForm {
public:
    // Builds the designed form and the two lists; nothing else.
    explicit TStackingPortUitForm(TComponent* AOwner);

    // Adds a hidden unit tab with `count` boxes in `columns` columns. The
    // first port is not used. With a nonzero flag the boxes go into one
    // plain scroll box instead and the page control is hidden.
    static void AddUnitTab(TStackingPortUitForm* picker, const std::string& caption, int firstPort, int count,
                           int columns, int flag);
    static void CreatePortCheckBoxes(TStackingPortUitForm* picker, TScrollBox* box, int count, int firstPort,
                                     int columns);
    // Shows the unit's tab with the model in its caption and its first
    // `count` boxes. Never fails: a bad unit id changes nothing.
    static void ShowUnitPorts(TStackingPortUitForm* picker, const std::string& unitId, const std::string& model,
                              int startPort, int count, int columns);

    void ClearPortChecks();
    void EnablePortChecks();
    void DisablePortChecks();

    TPageControl* UnitPageControl = nullptr;
    // Not deleted by the picker: the window that owns it empties and
    // deletes both lists, sets both fields to nullptr, then deletes the picker.
    TList* PortCheckBoxes = nullptr;
    TList* UnitTabs = nullptr;
    // The name some windows use for UnitTabs.
    TList*& UnitTabSheets = UnitTabs;

private:
    void ForEachBox(void (*action)(TControl* box));
};
