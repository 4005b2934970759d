/*
 * Adds each received row to the attached list, showing zero minimum or maximum rates as "No
 * Limit".
 */
#include "windows/acl_qos/CoSBrandWidthNewRequest2Edits.h"

void CoSBrandWidthNewRequest2Edits::RowReceived() {
    if (!ListView) return;
    for (int rate : {cbMinRate, cbMaxRate}) {
        QvSNMPVar* var = Request.VarList.GetVar(rate);
        if (var->value == "0") var->value = "No Limit";
    }
    AddRow();
}
