/*
 * Makes the enable method list window out of the shared method list form by handing it a single
 * design. The design carries the enable method list table, the control names and labels, and the
 * messages shown when a list name is missing or already taken.
 */
#include "windows/security/EnableMethodForm.h"

#include "mib/Oid_mgmtsecurity.h"

TEnableMethodForm* EnableMethodForm = nullptr;

namespace {

// The %d in the control names and labels is a placeholder for a method's number.
const MethodListDesign kDesign = {
    .formName = "EnableMethodForm",
    .designedCaption = "Enable Method List",
    .table = EnableMethodListTable,
    .ownCaption = nullptr,
    .nameLabel = "Enable MethodList Name",
    .nameEditName = "NameEdit",
    .typeBoxName = "Type%dComboBox",
    .serverEditName = "ServerGroupEdit%d",
    .typeLabel = "Enable Method%d Type",
    .serverLabel = "Enable Method%d Server Group",
    .closeButtonName = "CloseButton",
    .nameMissing = "Enable MethodList Name must be set.",
    .nameTaken = "Has already a record with the same Enable MethodList Name. Please Change Enable MethodList Name.",
    .typesAfterWrites = true,
};

}  // namespace

TEnableMethodForm::TEnableMethodForm(TComponent* AOwner) : TMethodListForm(AOwner, kDesign) {}

void EnableMethodControl1Click(TObject*) {
    ShowFeatureForm(EnableMethodForm, ApplicationOwner(), "AAC Enable Method Settings: ");
}
