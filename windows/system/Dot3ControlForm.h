#pragma once
// The dot3 control window: the MAC control functions each port supports,
// and the clicked port's count of control frames with an opcode it does
// not know.
#include "windows/system/Dot3TableForm.h"

class TCheckBox;

class Tdot3ControlForm : public TDot3TableForm {
public:
    explicit Tdot3ControlForm(TComponent* AOwner);

    // Bits 0 to 7 of "Function Supported"; bit 0 (pause) alone is shown.
    TCheckBox* FunctionBoxes[8];
    TCheckBox* CheckBox1;

protected:
    void BindPortControls() override;
    void EnablePortControls() override;
    void ClearPortControls() override;
};

extern Tdot3ControlForm* dot3ControlForm;

// Configuration > EtherLike-MIB > Dot3 Control Table.
void dot3ControlTable1Click(TObject* Sender);
