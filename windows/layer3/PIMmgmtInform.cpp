/*
 * The PIM-SM register timers window, one binder over two scalar timers with an edit each.
 * FormCreate and Refresh read both timers. Set first reads the agent's current suppression time
 * and then writes the two timers one at a time in the order the header describes. Failures caught
 * here go to the status line.
 */
#include "windows/layer3/PIMmgmtInform.h"

#include <string>

#include "mib/Oid_pim.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"
#include "vcl/SysUtils.h"

TPIMmgmtInform* PIMmgmtInform = nullptr;

namespace {

constexpr int kWidth = 330;
constexpr int kHeight = 170;

}  // namespace

TPIMmgmtInform::TPIMmgmtInform(TComponent* AOwner) : TFeatureForm(AOwner, kWidth, kHeight) {
    SetName("PIMmgmtInform");
    StatusBar1 = PlaceStatusBar();

    Label1 = Place<TLabel>(this, "Label1", 12, 16, 170, 13, "Register Probe Time");
    ProtimeEdit = Place<TEdit>(this, "ProtimeEdit", 188, 12, 60, 21);
    Label2 = Place<TLabel>(this, "Label2", 12, 48, 170, 13, "Register Suppression Time");
    SuptimeEdit = Place<TEdit>(this, "SuptimeEdit", 188, 44, 60, 21);
    GetButton = Place<TButton>(this, "GetButton", 12, 84, 90, 25, "Refresh");
    SetButton = Place<TButton>(this, "SetButton", 114, 84, 90, 25, "Set");
    CloseButton = Place<TButton>(this, "CloseButton", 216, 84, 90, 25, "Close");

    OnCreate = [this](TObject* s) { FormCreate(s); };
    GetButton->OnClick = [this](TObject* s) { GetButtoClick(s); };
    SetButton->OnClick = [this](TObject* s) { SetButtonClick(s); };
    CloseButton->OnClick = [this](TObject* s) { CloseButtonClick(s); };
}

void TPIMmgmtInform::ShowCaughtFailure(const std::exception& error) {
    // The status line may be missing, and then the failure is not shown.
    if (StatusLine()) StatusLine()->SetText(error.what());
}

void TPIMmgmtInform::FormCreate(TObject*) {
    try {
        PimRegisterRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        PimRegisterRequest->Request.VarList = QvSNMPVarList(PimTimers, SVT_SV, 0);
        PimRegisterRequest->BindFormatted(pimProbeTime, "%i{n1x127l3}", ProtimeEdit);
        PimRegisterRequest->BindFormatted(pimSuppressionTime, "%i{n3x255l3}", SuptimeEdit);
        PimRegisterRequest->Mode = 0;
        PimRegisterRequest->SetStatusPanel(StatusLine());
        // This read is a direct Get on the binder, not the window's StartGet.
        PimRegisterRequest->Get();
    } catch (const std::exception& e) {
        ShowCaughtFailure(e);
    }
}

void TPIMmgmtInform::GetButtoClick(TObject*) {
    if (!PimRegisterRequest) return;
    try {
        PimRegisterRequest->Get();
    } catch (const std::exception& e) {
        ShowCaughtFailure(e);
    }
}

void TPIMmgmtInform::SetButtonClick(TObject*) {
    SetRegisterTimers();
}

void TPIMmgmtInform::SetAlone(int timer) {
    // The other timer is left out only until SetAlone returns, when the LeaveOut ends.
    LeaveOut write(PimRegisterRequest, {timer == pimProbeTime ? int(pimSuppressionTime) : int(pimProbeTime)});
    // A refusal is the binder's message box; the caller goes on.
    PimRegisterRequest->Set(0, true, nullptr);
}

void TPIMmgmtInform::SetRegisterTimers() {
    if (!PimRegisterRequest) return;
    // The values typed; a text that is no whole number stops here, before
    // anything is read or sent, in the default error box.
    const int probe = StrToInt(ProtimeEdit->Text());
    const int suppression = StrToInt(SuptimeEdit->Text());

    // The agent's current suppression time decides the order. A read that
    // does not come back stops the button; its report is in the status line.
    if (!PimRegisterRequest->Get()) return;
    const int current = StrToInt(SuptimeEdit->Text());
    ProtimeEdit->SetText(std::to_string(probe));
    SuptimeEdit->SetText(std::to_string(suppression));

    try {
        // For example, probe 5 with suppression 10 is refused because 10 <= 10, while suppression
        // 11 passes.
        if (suppression <= 2 * probe) {
            ShowMessage("Register probe time must less than the half of register suppression time!");
            return;
        }
        // Current suppression 20 with new probe 8 and suppression 30: 20 > 16, so the probe goes
        // first, giving (8,20) and then (8,30). With current 10 the pair (8,10) would fail, so
        // suppression goes first, giving (old probe,30) and then (8,30).
        if (current > 2 * probe) {
            // The new probe time already fits the current suppression time.
            SetAlone(pimProbeTime);
            SetAlone(pimSuppressionTime);
        } else {
            SetAlone(pimSuppressionTime);
            SetAlone(pimProbeTime);
        }
        // The final read shows what the agent actually holds after both writes.
        PimRegisterRequest->Get();
    } catch (const std::exception& e) {
        ShowCaughtFailure(e);
    }
}

void TPIMmgmtInform::CloseButtonClick(TObject*) {
    Close();
}

void PIMInformation1Click(TObject*) {
    ShowFeatureForm(PIMmgmtInform, ApplicationOwner(), "PIM Information Management: ");
}
