#pragma once
// Port numbering helpers of the windows that choose ports, and the filling
// of the port picker from the main window's stack facts.
#include <string>

class TPageControl;
class TStackingPortUitForm;
class TTabSheet;

// The model whose ports the picker shows when the switch is not a stack.
extern const std::string ModuleModelName;

// Ports of a model (letter case ignored) by the stacking mode; 0 when unknown.
int PortCountOfModel(const std::string& model);
// "0,1,...,767" on a stack, "0,...,63" otherwise: the bit numbers of the
// picker's boxes for QvSNMPRequest2Edits::BindControlList.
std::string AllPortNumbersText();
// Adds a visible tab sheet with the caption and fills the picker into it.
void AddPortPage(const std::string& caption, TStackingPortUitForm* picker, TPageControl* pageControl);
// Puts the picker into the sheet and shows the units the main window knows.
void FillPortSheet(TStackingPortUitForm* picker, TTabSheet* sheet);
