// The front panel shared by every model: built from the model's layout.
#include <exception>

#include "mib/Oid_model.h"
#include "mib/Oid_model_leds.h"
#include "mib/Oid_stacking.h"
#include "panels/Artwork.h"
#include "panels/PanelForms.h"

#include "shell/SwitchModels.h"
#include "snmp/BinderLifetime.h"
#include "panels/PanelLayout.h"
#include "platform/System.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "snmp/QvSNMPRequest2Leds.h"
#include "vcl/Buttons.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/StdCtrls.h"

// Global state the panel forms read: BuildPanel hands StatusPanel to the LED binder,
// InitPortButtons adds buttons to PortButtonList and takes the icon from UnitIcons, and
// UsesStackingObject tests StackingModeText. Each is checked for null and skipped when absent.
TPanelHost FrontPanelHost;

namespace {

// Passed to StartPolling in BuildPanel; at the stated 10 ms unit, 300 means one LED read about
// every 3 seconds.
constexpr int kLedPollPeriod = 300;  // units of 10 ms
// Only the LED binder gets this timeout; the combo link-status binder in ReadComboMedia keeps its
// own default.
constexpr int kLedTimeout = 300;
// Instance stride between stacked units, used by PortInstance: port 5 on unit 3 becomes instance
// (3 - 1) * 64 + 5 = 133.
constexpr int kPortsPerUnit = 64;

// Throws instead of returning null, so a model constructor whose name has no table fails while its
// base-class argument is evaluated, before any control is made.
const PanelLayout& LayoutOf(const char* model) {
    const PanelLayout* layout = FindPanelLayout(model);
    if (!layout) throw Exception(std::string("No front panel layout for ") + model);
    return *layout;
}

}  // namespace

// Layout is held by reference; the tables from FindPanelLayout are function statics in
// AllPanelLayouts, so they outlive every form. The constructor only creates controls; nothing is
// read over SNMP until BuildPanel.
TPanelKVXForm::TPanelKVXForm(TComponent* AOwner, const PanelLayout& layout) : TForm(AOwner), Layout(layout) {
    SetBorderStyle(bsNone);
    SetColor(clBtnFace);
    SetClientWidth(layout.clientWidth);
    SetClientHeight(layout.clientHeight);
    OnClose = [this](TObject* sender, TCloseAction& action) { FormClose(sender, action); };

    Image1 = Make<TImage>("Image1", 0, 0, layout.clientWidth, layout.clientHeight);
    Image1->SetAlign(alClient);
    Image1->SetStretch(true);
    artwork::DrawFront(layout, Image1->Picture()->Bitmap());

    // Drawn once and assigned to every button: glyph 0 for medium 1 (copper), glyph 1 for any
    // other medium.
    TBitmap glyphs[2];
    artwork::DrawPortGlyph(1, &glyphs[0]);
    artwork::DrawPortGlyph(2, &glyphs[1]);
    int number = 1;
    for (const PortButtonSpec& spec : layout.buttons) {
        // Names run SpeedButton1, SpeedButton2 and so on in table order, the same order
        // PortButtons keeps, so entry n - 1 is the n-th spec.
        auto* button = Make<TSpeedButton>("SpeedButton" + std::to_string(number++), spec.rect.left, spec.rect.top,
                                          spec.rect.width, spec.rect.height);
        // One shared group with AllowAllUp: at most one port button is down, and clicking the down
        // one releases it so none is selected.
        button->SetGroupIndex(1);
        button->SetAllowAllUp(true);
        button->Glyph()->Assign(&glyphs[spec.medium == 1 ? 0 : 1]);
        PortButtons.push_back(button);
    }

    // Never shown; it is the bind target of ReadComboMedia, which compares its Caption with
    // "link-pass" after each read.
    ST_ComboPortLinkStatus = Make<TLabel>("ST_ComboPortLinkStatus", layout.comboLabel.left, layout.comboLabel.top,
                                          layout.comboLabel.width, layout.comboLabel.height);
    ST_ComboPortLinkStatus->SetVisible(false);

    for (const LedHostSpec& host : layout.hosts)
        MakeHost(host.name, host.rect.left, host.rect.top, host.rect.width, host.rect.height, host.color);

    // Panel1 and Image2 are made here only when unitIcon is set; InitPortButtons tests the same
    // flag before drawing into Image2.
    if (layout.unitIcon) {
        Panel1 = Make<TPanel>("Panel1", layout.iconFrame.left, layout.iconFrame.top, layout.iconFrame.width,
                              layout.iconFrame.height);
        Panel1->SetColor(layout.iconFrameColor);
        Image2 = Make<TImage>("Image2", 1, 1, 24, 24, Panel1);
        Image2->SetAlign(alClient);
        Image2->SetStretch(true);
    }
}

TPanelKVXForm::~TPanelKVXForm() = default;

TPanel* TPanelKVXForm::MakeHost(const std::string& name, int left, int top, int width, int height, TColor color) {
    auto* host = Make<TPanel>(name, left, top, width, height);
    host->SetColor(color);
    LedHosts.push_back(host);
    return host;
}

// Example: unit 2, port 21, medium 2 gives (2 - 1) * 64 + 21 = 85, so "85.2".
std::string TPanelKVXForm::PortInstance(int port, int medium) const {
    return std::to_string((UnitNumber - 1) * kPortsPerUnit + port) + "." + std::to_string(medium);
}

TSpeedButton* TPanelKVXForm::PortButton(int number) const {
    return number >= 1 && number <= PortButtonCount() ? PortButtons[number - 1] : nullptr;
}

// Linear search by component name; with duplicate names the first host made wins, and an unknown
// name gives nullptr.
TPanel* TPanelKVXForm::LedHost(const std::string& name) const {
    for (TPanel* host : LedHosts)
        if (host->Name() == name) return host;
    return nullptr;
}

// True only when the layout is not pinned to the switch object and the stacking text is exactly
// "enabled"; a null text counts as not stacked.
bool TPanelKVXForm::UsesStackingObject() const {
    return !Layout.alwaysSwitchLeds && FrontPanelHost.StackingModeText &&
           *FrontPanelHost.StackingModeText == "enabled";
}

// ReadComboMedia must run first because CreateLedRows picks each combo LED's host from the flags
// it sets; its false result is ignored, leaving all flags false. An exception after MakeLedBinder
// leaves LedRequest assigned, so CloseBinders still reaches it.
void TPanelKVXForm::BuildPanel() {
    ReadComboMedia();
    try {
        LedRequest = MakeLedBinder();
        CreateLedRows(LedRequest, "", nullptr);
        if (FrontPanelHost.StatusPanel) LedRequest->SetStatusPanel(FrontPanelHost.StatusPanel);
        LedRequest->StartPolling(kLedPollPeriod);
    } catch (const std::exception&) {
        // A failure ends the build silently; what was made stays.
    }
}

// Reads the comboTestMedium side of at most four combo ports, one Get each; a flag is true when
// that side reports "link-pass". A failed read or any exception clears every flag and returns
// false, so every combo is then placed as if unlinked.
bool TPanelKVXForm::ReadComboMedia() {
    try {
        ComboRequest = new QvSNMPRequest2Edits(this);
        ComboRequest->Request.VarList = QvSNMPVarList(PortLinkStatus, MVT_SV, 0);
        ComboRequest->Mode = 0;
        ComboRequest->Bind(0, ST_ComboPortLinkStatus);
        for (int i = 0; i < int(Layout.combos.size()) && i < 4; ++i) {
            ComboRequest->Request.VarList.instance = PortInstance(Layout.combos[i].port, Layout.comboTestMedium);
            if (!ComboRequest->Get()) throw Exception("link status read failed");
            ComboFiberLink[i] = ST_ComboPortLinkStatus->Caption() == "link-pass";
        }
        return true;
    } catch (const std::exception&) {
        for (bool& flag : ComboFiberLink) flag = false;
        return false;
    }
}

// The stacking object is indexed by unit, so unit 3 gives instance "3"; the switch object always
// uses instance "0".
void TPanelKVXForm::ChooseLedObject(QvSNMPRequest2Controls* binder) const {
    if (UsesStackingObject()) {
        binder->Request.VarList = QvSNMPVarList(UnitFrontPanelLedStatus, MVT_SV, 0);
        binder->Request.VarList.instance = std::to_string(UnitNumber);
    } else {
        binder->Request.VarList = QvSNMPVarList(SwitchFrontPanelLedStatus, MVT_SV, 0);
        binder->Request.VarList.instance = "0";
    }
}

QvSNMPRequest2Leds* TPanelKVXForm::MakeLedBinder() {
    auto* binder = new QvSNMPRequest2Leds(this);
    ChooseLedObject(binder);
    binder->Request.VarList.name = " Led Status";
    binder->Request.Timeout = kLedTimeout;
    // Passes firstPortByte through: 3 from the Base layout, 5 for KVX-1024P.
    binder->SetLedMode(2, Layout.firstPortByte);
    return binder;
}

// The LED goes on the Combo host when the read flag equals linkPicksComboPanel. With the default
// true, a fiber side reporting "link-pass" picks Combo<n>Panel; on KVX-2024G, where it is false,
// the same result picks Port<n>Panel.
TPanel* TPanelKVXForm::ComboLedHost(int combo, const std::string& suffix, bool& onComboPanel) const {
    onComboPanel = ComboFiberLink[combo] == Layout.linkPicksComboPanel;
    const ComboSpec& spec = Layout.combos[combo];
    return LedHost((onComboPanel ? spec.comboHost : spec.portHost) + suffix);
}

// Same test as ComboLedHost, returning the host of the pair that ComboLedHost did not choose.
TPanel* TPanelKVXForm::ComboOtherHost(int combo, const std::string& suffix) const {
    const bool onComboPanel = ComboFiberLink[combo] == Layout.linkPicksComboPanel;
    const ComboSpec& spec = Layout.combos[combo];
    return LedHost((onComboPanel ? spec.portHost : spec.comboHost) + suffix);
}

// Creates rows in three stages: the first rowsBeforeCombos layout rows, one row per combo, then
// the rest. suffix is appended to every host name, and a non-null portRowMap replaces the map of
// rows whose host starts with "LedPanel"; BuildPanel passes neither.
void TPanelKVXForm::CreateLedRows(QvSNMPRequest2Leds* binder, const std::string& suffix,
                                  QvSNMPLedColorMapList* portRowMap) {
    auto addRow = [&](const LedRowSpec& row) {
        QvSNMPLedColorMapList* map = row.map;
        if (portRowMap && row.host.rfind("LedPanel", 0) == 0) map = portRowMap;
        binder->CreateLedRow(0, row.bytes.c_str(), map, LedHost(row.host + suffix), row.left, row.spacing,
                             stRectangle, row.width, row.height);
    };
    for (int i = 0; i < Layout.rowsBeforeCombos; ++i) addRow(Layout.rows[i]);
    for (int i = 0; i < int(Layout.combos.size()); ++i) {
        bool onComboPanel = false;
        TPanel* host = ComboLedHost(i, suffix, onComboPanel);
        // The left offset depends on which host of the pair was chosen; combo rows always use
        // PortLedColors and spacing 10.
        binder->CreateLedRow(0, Layout.combos[i].bytes.c_str(), &PortLedColors, host,
                             onComboPanel ? Layout.comboLeftOnCombo : Layout.comboLeftOnPort, 10, stRectangle,
                             Layout.comboLedWidth, Layout.comboLedHeight);
        // The unused host of the pair is painted black so it shows no LED.
        ComboOtherHost(i, suffix)->SetColor(clBlack);
    }
    for (int i = Layout.rowsBeforeCombos; i < int(Layout.rows.size()); ++i) addRow(Layout.rows[i]);
}

void TPanelKVXForm::DrawUnitIcon(TImageList* list, int index, TImage* target) {
    if (!list || !target || index < 0 || index >= list->Count()) return;
    TBitmap icon;
    list->GetBitmap(index, &icon);
    target->Picture()->Bitmap()->Assign(&icon);
}

// Assumes PortButtons was built from the same Layout.buttons in the same order. Hints come from
// PortInstance, such as "21.2" for the fiber side of port 21 on unit 1, so they follow UnitNumber
// at call time; unit 1 takes icon 0.
void TPanelKVXForm::InitPortButtons() {
    int number = 0;
    for (const PortButtonSpec& spec : Layout.buttons) PortButtons[number++]->SetHint(PortInstance(spec.port, spec.medium));
    if (FrontPanelHost.PortButtonList)
        for (TSpeedButton* button : PortButtons) FrontPanelHost.PortButtonList->Add(button);
    if (Layout.unitIcon) DrawUnitIcon(FrontPanelHost.UnitIcons, UnitNumber - 1, Image2);
}

void TPanelKVXForm::CloseBinders() {
    StopAndDelete(LedRequest);
    StopAndDelete(ComboRequest);
}

// Binders are stopped and deleted before caFree lets the form be freed.
void TPanelKVXForm::FormClose(TObject*, TCloseAction& Action) {
    CloseBinders();
    Action = caFree;
}

#define KVX_PANEL_CONSTRUCTOR(NAME, MODEL) \
    NAME::NAME(TComponent* AOwner) : TPanelKVXForm(AOwner, LayoutOf(MODEL)) {}
KVX_PANEL_CONSTRUCTOR(TPanelKVX1024Form, "KVX-1024")
KVX_PANEL_CONSTRUCTOR(TPanelKVX1027Form, "KVX-1027")
KVX_PANEL_CONSTRUCTOR(TPanelKVX1048Form, "KVX-1048")
KVX_PANEL_CONSTRUCTOR(TPanelKVX2012Form, "KVX-2012")
KVX_PANEL_CONSTRUCTOR(TPanelKVX2012GForm, "KVX-2012G")
KVX_PANEL_CONSTRUCTOR(TPanelKVX2024Form, "KVX-2024")
KVX_PANEL_CONSTRUCTOR(TPanelKVX2024GForm, "KVX-2024G")
KVX_PANEL_CONSTRUCTOR(TPanelKVX2048Form, "KVX-2048")
#undef KVX_PANEL_CONSTRUCTOR

namespace {

template <class Form>
TForm* MakePanel(TComponent* owner) {
    return new Form(owner);
}

struct PanelClassRow {
    const char* model;
    TPanelFactory make;
};

const PanelClassRow PanelClasses[] = {
    {"KVX-2024", MakePanel<TPanelKVX2024Form>},   {"KVX-2024G", MakePanel<TPanelKVX2024GForm>},
    {"KVX-2048", MakePanel<TPanelKVX2048Form>},   {"KVX-1024", MakePanel<TPanelKVX1024Form>},
    {"KVX-1027", MakePanel<TPanelKVX1027Form>},   {"KVX-1048", MakePanel<TPanelKVX1048Form>},
    {"KVX-1024P", MakePanel<TPanelKVX1024PForm>}, {"KVX-2012G", MakePanel<TPanelKVX2012GForm>},
    {"KVX-2012", MakePanel<TPanelKVX2012Form>},   {"KVX-1024G", MakePanel<TPanelKVX1024GForm>},
};

}  // namespace

void RegisterPanelModels() {
    for (const PanelClassRow& row : PanelClasses) {
        const int index = SwitchModelIndex(row.model);
        if (index < 0) continue;
        SwitchModels[index].layout = FindPanelLayout(row.model);
        SwitchModels[index].makePanel = row.make;
    }
}

// An unknown model gives nullptr; registration runs lazily on the first request whose entry has no
// factory. The cast relies on each factory in PanelClasses making a TPanelKVXForm subclass.
TPanelKVXForm* CreatePanelForm(const std::string& model, TComponent* AOwner) {
    const int index = SwitchModelIndex(model);
    if (index < 0) return nullptr;
    if (!SwitchModels[index].makePanel) RegisterPanelModels();
    return static_cast<TPanelKVXForm*>(SwitchModels[index].makePanel(AOwner));
}
