/*
 * Specialises the shared dot3 table window for the MAC control table. Its design gives one counter
 * row, and it binds the port's "Function Supported" bits to eight check boxes, of which only the
 * first (pause) is shown. The base class drives the reads and calls the three overrides here to
 * bind, re-enable and clear those boxes.
 */
#include "windows/system/Dot3ControlForm.h"

#include <string>

#include "mib/Oid_model.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/StdCtrls.h"

Tdot3ControlForm* dot3ControlForm = nullptr;

namespace {

// Column 1 of each port row holds the supported-function bits.
enum Dot3ControlColumn { dcIndex, dcFunctionSupported };

// With a width of 426, the port list is 306 wide and the buttons sit at 326. The single counter
// row makes ListView2 22 + 20 = 42 high.
const Dot3Design kDesign = {
    "dot3ControlForm", "dot3 Control Table", 426, 444, 342, 157, Dot3ControlTable, Dot3ControlCounters,
    {"Recived Unknown Opcodes"}, 150,
};

}  // namespace

Tdot3ControlForm::Tdot3ControlForm(TComponent* AOwner) : TDot3TableForm(AOwner, kDesign) {
    Label1->SetCaption("Function Support");
    // Each box sits 60 to the right of the one before: 124, 184, … 544.
    for (int bit = 0; bit < 8; ++bit) {
        const std::string name = "CheckBox" + std::to_string(bit + 1);
        FunctionBoxes[bit] = Place<TCheckBox>(this, name.c_str(), 124 + 60 * bit, 220, 56, 17, "pause");
        FunctionBoxes[bit]->SetVisible(bit == 0);
    }
    CheckBox1 = FunctionBoxes[0];
}

void Tdot3ControlForm::BindPortControls() {
    // The bit list and the box order match, so bit n drives FunctionBoxes[n].
    PortRequest->BindCheckBoxes(dcFunctionSupported, "0,1,2,3,4,5,6,7", FunctionBoxes[0], FunctionBoxes[1],
                                FunctionBoxes[2], FunctionBoxes[3], FunctionBoxes[4], FunctionBoxes[5],
                                FunctionBoxes[6], FunctionBoxes[7]);
}

void Tdot3ControlForm::EnablePortControls() {
    // The hidden boxes stay as they are; only the shown pause box is enabled and cleared.
    for (TCheckBox* box : FunctionBoxes)
        if (box->Visible()) box->SetEnabled(true);
}

void Tdot3ControlForm::ClearPortControls() {
    for (TCheckBox* box : FunctionBoxes)
        if (box->Visible()) box->SetChecked(false);
}

void dot3ControlTable1Click(TObject*) {
    ShowFeatureForm(dot3ControlForm, ApplicationOwner(), "Dot3 Control Table: ");
}
