/*
 * Builds and runs the packet content mask window, which lists profiles and adds or deletes them;
 * it has no Edit. A profile has an ID, a read-only owner and unused-entry count, and four chunks,
 * each with a state, a value and an offset. The constructor places the controls and wires the
 * events, and FormCreate binds each chunk's three columns to its controls and reads the table. Add
 * checks the input with CheckProfileInput, omits the value and offset of disabled chunks, sends
 * one Set and refreshes. Delete sends the destroy status alone; selecting a row only locks the ID
 * and switches Add off and Delete on.
 */
#include "windows/acl_qos/PktContentMaskForm.h"

#include "mib/Oid_acl.h"
#include "shell/TextChecks.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"
#include "windows/acl_qos/AclWindowShared.h"

// The window's single instance pointer; PacketContentMask1Click passes it to ShowFeatureForm.
TPktContentMaskForm* PktContentMaskForm = nullptr;

namespace {

constexpr int kWidth = 645;
constexpr int kHeight = 459;
// The offset texts: at most eight hexadecimal digits.
constexpr int kOffsetDigits = 8;
// Item positions in the chunk state combos (0 enabled, 1 disabled) and the owner item chosen by
// default.
constexpr int kEnabledItem = 0;
constexpr int kDisabledItem = 1;
constexpr int kAclOwnerItem = 1;

// The columns come in groups of three per chunk (state, value, offset), so chunk 2, the third, has
// pmChunk1State + 6 as its state column.
int StateVariable(int chunk) { return pmChunk1State + 3 * chunk; }
int ValueVariable(int chunk) { return pmChunk1Value + 3 * chunk; }
int OffsetVariable(int chunk) { return pmChunk1Offset + 3 * chunk; }
// Zero-based index to caption: chunk 0 gives "Chunk1", used in labels, control names and messages.
std::string ChunkName(int chunk) { return "Chunk" + std::to_string(chunk + 1); }

}  // namespace

TPktContentMaskForm::TPktContentMaskForm(TComponent* AOwner) : TFeatureForm(AOwner, kWidth, kHeight) {
    SetName("PktContentMaskForm");
    SetCaption("Packet Content Mask");
    StatusBar1 = PlaceStatusBar();
    // The first status panel is fixed at 50 pixels wide.
    StatusBar1->Panels()->Items(0)->SetWidth(50);

    ListView1 = Place<TListView>(this, "ListView1", 8, 8, 530, 190);
    Label1 = Place<TLabel>(this, "Label1", 8, 214, 80, 13, "Profile ID");
    edtProfileID = Place<TEdit>(this, "edtProfileID", 92, 210, 80, 21);
    Label15 = Place<TLabel>(this, "Label15", 184, 214, 80, 13, "Owner");
    cbxOwner = Place<TComboBox>(this, "cbxOwner", 268, 210, 96, 21);
    Label16 = Place<TLabel>(this, "Label16", 376, 214, 110, 13, "Unused Rule Entries");
    EntiesEdit = Place<TEdit>(this, "EntiesEdit", 488, 210, 50, 21);
    // The owner and the unused-entry count are shown but cannot be edited; clMenu gives them the
    // look of disabled fields.
    cbxOwner->SetEnabled(false);
    cbxOwner->SetColor(clMenu);
    EntiesEdit->SetEnabled(false);
    EntiesEdit->SetColor(clMenu);

    // Addresses of the named members, so the loop below fills cbxChunk1State and the others
    // directly.
    TComboBox** states[ChunkCount] = {&cbxChunk1State, &cbxChunk2State, &cbxChunk3State, &cbxChunk4State};
    TEdit** values[ChunkCount] = {&edtChunk1Value, &edtChunk2Value, &edtChunk3Value, &edtChunk4Value};
    TEdit** offsets[ChunkCount] = {&edtChunk1Offset, &edtChunk2Offset, &edtChunk3Offset, &edtChunk4Offset};
    for (int chunk = 0; chunk < ChunkCount; ++chunk) {
        // One row per chunk at 242, 270, 298 and 326; the hidden row status row is below them at
        // 356.
        const int top = 242 + 28 * chunk;
        const std::string name = ChunkName(chunk);
        const std::string n = std::to_string(chunk + 1);
        // The chunk labels have empty names and are kept only in the label arrays.
        ChunkStateLabels[chunk] = Place<TLabel>(this, "", 8, top + 4, 80, 13, name + " State");
        *states[chunk] = Place<TComboBox>(this, ("cbx" + name + "State").c_str(), 92, top, 80, 21);
        (*states[chunk])->SetStyle(csDropDownList);
        ChunkValueLabels[chunk] = Place<TLabel>(this, "", 184, top + 4, 80, 13, name + " Value");
        *values[chunk] = Place<TEdit>(this, ("edt" + name + "Value").c_str(), 268, top, 50, 21);
        ChunkOffsetLabels[chunk] = Place<TLabel>(this, "", 376, top + 4, 80, 13, name + " Offset");
        *offsets[chunk] = Place<TEdit>(this, ("edt" + name + "Offset").c_str(), 458, top, 80, 21);
    }
    Label14 = Place<TLabel>(this, "Label14", 8, 360, 80, 13, "Row Status");
    cbxStatus = Place<TComboBox>(this, "cbxStatus", 92, 356, 96, 21);
    for (TComboBox* box : {cbxStatus, cbxOwner}) box->SetStyle(csDropDownList);
    // The row status stays hidden; AddButtonClick and DeleteButtonClick set it in code.
    Label14->SetVisible(false);
    cbxStatus->SetVisible(false);

    // The row count text is hidden and sits under the Refresh button, but ListView1Change and the
    // delete path still set its caption.
    Static = Place<TStaticText>(this, "Static", 552, 8, 80, 17, "0");
    Static->SetVisible(false);
    GetButton = Place<TButton>(this, "GetButton", 552, 8, 80, 25, "Refresh");
    AddButton = Place<TButton>(this, "AddButton", 552, 40, 80, 25, "Add");
    DeleteButton = Place<TButton>(this, "DeleteButton", 552, 72, 80, 25, "Delete");
    btnClose = Place<TButton>(this, "btnClose", 552, 104, 80, 25, "Close");

    OnCreate = [this](TObject* s) { FormCreate(s); };
    GetButton->OnClick = [this](TObject* s) { GetButtonClick(s); };
    AddButton->OnClick = [this](TObject* s) { AddButtonClick(s); };
    DeleteButton->OnClick = [this](TObject* s) { DeleteButtonClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    ListView1->OnClick = [this](TObject* s) { ListView1Click(s); };
    // Every list change recounts the rows; the changed item and the kind of change are ignored.
    ListView1->OnChange = [this](TObject*, TListItem*, TItemChange) { ListView1Change(); };
}

// Builds the four chunk rows from the current members on each call; it is valid only after the
// constructor and for chunks 0 to 3.
TPktContentMaskForm::Chunk TPktContentMaskForm::ChunkControls(int chunk) const {
    const Chunk chunks[ChunkCount] = {
        {cbxChunk1State, edtChunk1Value, edtChunk1Offset},
        {cbxChunk2State, edtChunk2Value, edtChunk2Offset},
        {cbxChunk3State, edtChunk3Value, edtChunk3Offset},
        {cbxChunk4State, edtChunk4Value, edtChunk4Offset},
    };
    return chunks[chunk];
}

// Runs on form creation, after the constructor has placed every control.
void TPktContentMaskForm::FormCreate(TObject*) {
    try {
        MaskRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        MaskRequest->Request.VarList = QvSNMPVarList(AclPacketContentMaskTable, MVT_UMV, 1);
        MaskRequest->Mode = 0;
        MaskRequest->AttachListView(ListView1, true);
        SetRowList(ListView1);
        MaskRequest->BindFormatted(pmProfileId, "%i{n1x14l2}", edtProfileID);
        for (int chunk = 0; chunk < ChunkCount; ++chunk) {
            const Chunk c = ChunkControls(chunk);
            MaskRequest->BindEdit(StateVariable(chunk), c.state);
            MaskRequest->BindFormatted(ValueVariable(chunk), "%i{n0x31l2}", c.value);
            // Offsets are bound as text with 8 as the length in the format, the same digit count
            // CheckProfileInput allows.
            MaskRequest->BindFormatted(OffsetVariable(chunk), "%s{l8}", c.offset);
        }
        MaskRequest->BindEdit(pmRowStatus, cbxStatus);
        MaskRequest->BindEdit(pmOwner, cbxOwner);
        MaskRequest->BindFormatted(pmUnusedEntries, "%i", EntiesEdit);
        MaskRequest->SetStatusPanel(StatusLine());
        // Every chunk starts disabled, so the user has to enable at least one before Add is
        // accepted.
        for (int chunk = 0; chunk < ChunkCount; ++chunk) ChunkControls(chunk).state->SetItemIndex(kDisabledItem);
        cbxOwner->SetItemIndex(kAclOwnerItem);
        SelectRowStatus(cbxStatus, CreateAndGoItem);
        // The count shows "0" before the first read fills the list.
        if (ListView1->Items()->Count() == 0) Static->SetCaption("0");
        StartGet(MaskRequest);
        NoRowButtons();
    } catch (const std::exception& e) {
        NoRowButtons();
        SelectRowStatus(cbxStatus, CreateAndGoItem);
        ShowFailure(MaskRequest, e);
    }
}

// The no-selection state: Add and the ID edit on, Delete off.
void TPktContentMaskForm::NoRowButtons() {
    AddButton->SetEnabled(true);
    edtProfileID->SetEnabled(true);
    DeleteButton->SetEnabled(false);
}

// Clears only the texts; the chunk states and the owner keep their selection.
void TPktContentMaskForm::ClearEditor() {
    edtProfileID->SetText("");
    for (int chunk = 0; chunk < ChunkCount; ++chunk) {
        ChunkControls(chunk).value->SetText("");
        ChunkControls(chunk).offset->SetText("");
    }
    EntiesEdit->SetText("");
}

// Success and failure both reset the buttons and clear the editor; only the failure path reports
// an error.
void TPktContentMaskForm::GetButtonClick(TObject*) {
    try {
        StartGet(MaskRequest);
        NoRowButtons();
        ClearEditor();
    } catch (const std::exception& e) {
        NoRowButtons();
        ClearEditor();
        ShowFailure(MaskRequest, e);
    }
}

// Selecting a row allows only Delete, with the ID locked to that row; clicking empty space resets
// the editor for a new profile.
void TPktContentMaskForm::ListView1Click(TObject*) {
    if (ListView1->Selected()) {
        AddButton->SetEnabled(false);
        DeleteButton->SetEnabled(true);
        edtProfileID->SetEnabled(false);
    } else {
        NoRowButtons();
        ClearEditor();
    }
}

void TPktContentMaskForm::ListView1Change() {
    Static->SetCaption(RowCountText(ListView1));
}

// The ID is checked first, then each enabled chunk in order: for example, an enabled Chunk3 with
// an empty value is refused with "Please specify Chunk3 Value!" and focused.
bool TPktContentMaskForm::CheckProfileInput() {
    if (edtProfileID->Text().empty()) return RefuseInput("Profile ID must be set.", edtProfileID);
    bool anyEnabled = false;
    for (int chunk = 0; chunk < ChunkCount; ++chunk) {
        const Chunk c = ChunkControls(chunk);
        // Only chunks at item 0 are checked; a disabled chunk's value and offset may be empty or
        // invalid.
        if (c.state->ItemIndex() != kEnabledItem) continue;
        anyEnabled = true;
        const std::string name = ChunkName(chunk);
        if (c.value->Text().empty()) return RefuseInput("Please specify " + name + " Value!", c.value);
        if (c.offset->Text().empty()) return RefuseInput("Please specify " + name + " Offset!", c.offset);
        if (!CheckHexTextUpTo(c.offset->Text(), kOffsetDigits)) return RefuseInput(name + " Offset error!", c.offset);
    }
    // Refused when all four chunks are disabled, even with a valid ID.
    if (!anyEnabled) return RefuseInput("Please specify at least one Chunk!");
    return true;
}

// After the checks pass, selects create-and-go and writes the new profile.
void TPktContentMaskForm::AddButtonClick(TObject*) {
    if (!CheckProfileInput()) return;
    SelectRowStatus(cbxStatus, CreateAndGoItem);
    try {
        {
            LeaveOut write(MaskRequest, {});
            // A disabled chunk sends its state alone.
            std::vector<int> disabled;
            for (int chunk = 0; chunk < ChunkCount; ++chunk) {
                // Only chunks at the disabled item lose their value and offset; their state is
                // still sent.
                if (ChunkControls(chunk).state->ItemIndex() != kDisabledItem) continue;
                disabled.push_back(ValueVariable(chunk));
                disabled.push_back(OffsetVariable(chunk));
            }
            LeaveOutVars(MaskRequest, disabled);
            StartSet(MaskRequest, 0, true);
        }
        GetButtonClick(this);
    } catch (const std::exception& e) {
        NoRowButtons();
        ClearEditor();
        ShowFailure(MaskRequest, e);
    }
}

// Sends the destroy status at the selected profile's ID, then refreshes.
void TPktContentMaskForm::DeleteButtonClick(TObject*) {
    if (!ListView1->Selected()) return;
    try {
        {
            // Row Status alone, at the selected row's profile ID.
            LeaveOut write(MaskRequest, {pmChunk1State, pmChunk1Value, pmChunk1Offset, pmChunk2State, pmChunk2Value,
                                         pmChunk2Offset, pmChunk3State, pmChunk3Value, pmChunk3Offset, pmChunk4State,
                                         pmChunk4Value, pmChunk4Offset, pmOwner});
            SelectRowStatus(cbxStatus, DestroyItem);
            StartSet(MaskRequest, 0, true);
        }
        GetButtonClick(this);
        if (ListView1->Items()->Count() == 0) Static->SetCaption("0");
    } catch (const std::exception& e) {
        // On failure the list is read again before the error is shown, so it reflects the table as
        // it now is.
        GetButtonClick(this);
        ShowFailure(MaskRequest, e);
    }
}

void TPktContentMaskForm::btnCloseClick(TObject*) {
    Close();
}

// Menu handler: shows the packet content mask window through the shared instance pointer with its
// caption prefix.
void PacketContentMask1Click(TObject*) {
    ShowFeatureForm(PktContentMaskForm, ApplicationOwner(), "ACL Packet Content Mask: ");
}
