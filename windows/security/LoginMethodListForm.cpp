/*
 * Turns the shared method-list window into the login method list by giving it one design: the
 * login table, the component names and the texts it shows.
 */
#include "windows/security/LoginMethodListForm.h"

#include "mib/Oid_mgmtsecurity.h"

TLoginMethodListForm* LoginMethodListForm = nullptr;

namespace {

// The %d in each pattern becomes the method number, 1 to 4. With typesAfterWrites false, Add,
// Edit, Delete and a failed first read leave the server group edits enabled or disabled as they
// were.
const MethodListDesign kDesign = {
    .formName = "LoginMethodListForm",
    .designedCaption = "Login Method List",
    .table = LoginMethodListTable,
    .ownCaption = "Login Method List: ",
    .nameLabel = "AAC Login Method List Name",
    .nameEditName = "ListnameEdit",
    .typeBoxName = "ComboBoxType%d",
    .serverEditName = "Server%dEdit",
    .typeLabel = "Method%d Type",
    .serverLabel = "Method%d Server Group",
    .closeButtonName = "btnClose",
    .nameMissing = "AAC Login Method List Name must be set.",
    .nameTaken = "Has already a record with the same Login Method List Name. Please Change Login Method List Name.",
    .typesAfterWrites = false,
};

}  // namespace

TLoginMethodListForm::TLoginMethodListForm(TComponent* AOwner) : TMethodListForm(AOwner, kDesign) {}

void LoginMethodControl1Click(TObject*) {
    ShowFeatureForm(LoginMethodListForm, ApplicationOwner(), "AAC Login Method List Settings: ");
}
