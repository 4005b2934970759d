#include "windows/layer2/QinQPortTable.h"

#include <memory>
#include <string>

#include "mib/Oid_model.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "snmp/Validators.h"
#include "vcl/Dialogs.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

namespace {

constexpr int kTpidRecord = 3;
const char* const kEnableFirst = "You should enable Q-in-Q before an edit action!";

// The global state as its option text; false with the read's message when
// the agent did not answer. The binder has no status target, so a failed
// read only shows in its report.
bool ReadQinQState(std::string& state, std::string& failure) {
    std::unique_ptr<TStaticText> stateText(new TStaticText(nullptr));
    std::unique_ptr<QvSNMPRequest2Edits> binder(new QvSNMPRequest2Edits(nullptr));
    binder->Mode = 0;
    binder->Request.VarList = QvSNMPVarList(QInQGlobalState, SVT_SV, 0);
    binder->BindStaticText(0, stateText.get());
    if (!binder->Get()) {
        failure = binder->Request.LastReport.message;
        return false;
    }
    state = stateText->Caption();
    return true;
}

}  // namespace

const GenericWindow& QinQPortTableWindow() {
    static const GenericWindow window{
        .title = "Q-in-Q Port Table: ",
        .table = QInQPortTable,
        .itemType = MVT_UMV,
        .keyCount = 1,
        .shape = GenericShape::Table,
        .formats = {{kTpidRecord, "%s{Z}", IsHex4}},
        .width = GrownBy(100),
        .height = Scaled(450),
    };
    return window;
}

void OpenQinQPortTable(TObject*) {
    std::string state;
    std::string failure;
    if (!ReadQinQState(state, failure)) {
        Application->ShowException(failure);
        return;
    }
    GenericWindow window = QinQPortTableWindow();
    // Exactly "disabled": an unknown value keeps Edit.
    if (state == "disabled") {
        ShowMessage(kEnableFirst);
        window.hiddenButtons |= gbEdit;
        window.clearDoubleClick = true;
    }
    OpenGenericWindow(window);
}
