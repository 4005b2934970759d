#pragma once
// The packet content access profiles: lists them, creates one from a
// profile ID and four chunks (each enabled or disabled, with a value and an
// offset) and deletes one. A profile is never changed in place. Reads and
// writes are synchronous.
#include "shell/FeatureForm.h"

class QvSNMPRequest2Edits;
class TButton;
class TComboBox;
class TEdit;
class TLabel;
class TListView;
class TObject;
class TStaticText;

// The packet content profile table's objects, in variable order.
enum PktContentMaskColumn {
    pmProfileId,
    pmChunk1State,
    pmChunk1Value,
    pmChunk1Offset,
    pmChunk2State,
    pmChunk2Value,
    pmChunk2Offset,
    pmChunk3State,
    pmChunk3Value,
    pmChunk3Offset,
    pmChunk4State,
    pmChunk4Value,
    pmChunk4Offset,
    pmRowStatus,
    pmOwner,
    pmUnusedEntries,
    PktContentMaskColumnCount
};

class TPktContentMaskForm : public TFeatureForm {
public:
    explicit TPktContentMaskForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void GetButtonClick(TObject* Sender);
    void AddButtonClick(TObject* Sender);
    void DeleteButtonClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void ListView1Change();
    void ListView1Click(TObject* Sender);

    static constexpr int ChunkCount = 4;

    TListView* ListView1;
    TLabel* Label1;
    TEdit* edtProfileID;
    TLabel* ChunkStateLabels[ChunkCount];
    TComboBox* cbxChunk1State;
    TComboBox* cbxChunk2State;
    TComboBox* cbxChunk3State;
    TComboBox* cbxChunk4State;
    TLabel* ChunkValueLabels[ChunkCount];
    TEdit* edtChunk1Value;
    TEdit* edtChunk2Value;
    TEdit* edtChunk3Value;
    TEdit* edtChunk4Value;
    TLabel* ChunkOffsetLabels[ChunkCount];
    TEdit* edtChunk1Offset;
    TEdit* edtChunk2Offset;
    TEdit* edtChunk3Offset;
    TEdit* edtChunk4Offset;
    TLabel* Label14;
    TComboBox* cbxStatus;
    TLabel* Label15;
    TComboBox* cbxOwner;
    TLabel* Label16;
    TEdit* EntiesEdit;
    TStaticText* Static;
    TButton* GetButton;
    TButton* AddButton;
    TButton* DeleteButton;
    TButton* btnClose;
    TStatusBar* StatusBar1;

    QvSNMPRequest2Edits* MaskRequest = nullptr;

private:
    // One chunk's state, value and offset controls.
    struct Chunk {
        TComboBox* state;
        TEdit* value;
        TEdit* offset;
    };
    Chunk ChunkControls(int chunk) const;
    // The profile check of an Add; shows the first fault found.
    bool CheckProfileInput();
    void ClearEditor();
    void NoRowButtons();
};

extern TPktContentMaskForm* PktContentMaskForm;

// Layer 2 > ACL > Packet Content Mask.
void PacketContentMask1Click(TObject* Sender);
