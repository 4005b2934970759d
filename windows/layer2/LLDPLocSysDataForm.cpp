/*
 * Shows the switch's local LLDP system data, read as single values into six static texts. Two of
 * those texts stay hidden and receive the raw capability values. DecodeCapabilities turns them
 * into capability names in two read-only edits. The decode runs right after each read is started
 * and again from the done hook, which wraps the frame's own hook.
 */
#include "windows/layer2/LLDPLocSysDataForm.h"

#include "mib/Oid_lldp.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/StdCtrls.h"
#include "windows/layer2/LldpNamesText.h"

TLLDPLocSysDataForm* LLDPLocSysDataForm = nullptr;

namespace {

constexpr int kWidth = 571;
constexpr int kHeight = 228;

}  // namespace

TLLDPLocSysDataForm::TLLDPLocSysDataForm(TComponent* AOwner) : TFeatureForm(AOwner, kWidth, kHeight)
{
    SetName("LLDPLocSysDataForm");
    StatusBar1 = PlaceStatusBar();
    const char* const labels[] = {"Local Chassis ID Subtype",          "Local Chassis ID",
                                  "Local System Name",                 "Local System Description",
                                  "Local System Capabilities Supported", "Local System Capabilities Enabled"};
    constexpr int kFieldLeft = 230;
    constexpr int kFieldWidth = 220;
    // Six labels, one per bound object 0 to 5, on rows 26 pixels apart. For example, row 3 sits at
    // y = 12 + 3 * 26 = 90, level with sysDescText.
    for (int row = 0; row < 6; ++row)
        Place<TLabel>(this, "", 12, 12 + row * 26, 210, 13, labels[row]);
    subtypeText = Place<TStaticText>(this, "subtypeText", kFieldLeft, 12, kFieldWidth, 17);
    IDText = Place<TStaticText>(this, "IDText", kFieldLeft, 38, kFieldWidth, 17);
    sysNameText = Place<TStaticText>(this, "sysNameText", kFieldLeft, 64, kFieldWidth, 17);
    sysDescText = Place<TStaticText>(this, "sysDescText", kFieldLeft, 90, kFieldWidth, 17);
    CapSupportEdit = Place<TEdit>(this, "CapSupportEdit", kFieldLeft, 112, kFieldWidth, 21);
    capEnableEdit = Place<TEdit>(this, "capEnableEdit", kFieldLeft, 138, kFieldWidth, 21);
    // The hidden texts sit right of the edits, at x = 230 + 220 + 4 = 454. They only hold the raw
    // values the binder writes.
    tempText1 = Place<TStaticText>(this, "tempText1", kFieldLeft + kFieldWidth + 4, 116, 10, 17);
    tempText2 = Place<TStaticText>(this, "tempText2", kFieldLeft + kFieldWidth + 4, 142, 10, 17);
    tempText1->SetVisible(false);
    tempText2->SetVisible(false);
    GetButton = Place<TButton>(this, "GetButton", 470, 12, 80, 25, "Refresh");
    CloseButton = Place<TButton>(this, "CloseButton", 470, 44, 80, 25, "Close");

    OnCreate = [this](TObject* s) { FormCreate(s); };
    GetButton->OnClick = [this](TObject* s) { GetButtonClick(s); };
    CloseButton->OnClick = [this](TObject* s) { CloseButtonClick(s); };
}

void TLLDPLocSysDataForm::FormCreate(TObject*)
{
    try {
        Binder = OwnBinder(new QvSNMPRequest2Edits(this));
        Binder->Request.VarList = QvSNMPVarList(LldpLocalSystemData, SVT_SV, 0);
        TStaticText* const texts[] = {subtypeText, IDText, sysNameText, sysDescText, tempText1, tempText2};
        // Objects 0 to 5 go to the texts in array order, so objects 4 and 5 land in the hidden
        // texts that DecodeCapabilities reads.
        for (int object = 0; object < 6; ++object) Binder->BindStaticText(object, texts[object]);
        // The capability edits are display only; DecodeCapabilities is the only code that writes
        // them.
        CapSupportEdit->SetEnabled(false);
        capEnableEdit->SetEnabled(false);
        // The frame's hook shows a failed read's message; the values are
        // decoded again in every case.
        SetDoneHook(Binder);
        // Copied after SetDoneHook has installed the frame's hook, so the wrapper calls that hook
        // first and then decodes.
        const QvSNMPFinishedEvent frameHook = Binder->GetFinished;
        Binder->GetFinished = [this, frameHook](QvSNMPRequest2Controls* binder, QvSNMPError* report) {
            frameHook(binder, report);
            DecodeCapabilities(this);
        };
        Binder->SetStatusPanel(StatusLine());
        StartGet(Binder);
        // Decodes whatever the hidden texts hold now; the read's own hook decodes again when it
        // finishes.
        DecodeCapabilities(this);
    } catch (const std::exception& e) {
        StatusLine()->SetText(e.what());
    }
}

// Decodes at once from the previous read; the done hook decodes the new one.
void TLLDPLocSysDataForm::GetButtonClick(TObject*)
{
    try {
        StartGet(Binder);
        DecodeCapabilities(this);
    } catch (const std::exception& e) {
        StatusLine()->SetText(e.what());
    }
}

void TLLDPLocSysDataForm::CloseButtonClick(TObject*) { Close(); }

// Passes each hidden caption, with LocalCapabilityNames, to NamesTextOfHex and puts the result in
// the matching edit. Nothing is cached, so each call reflects the captions at that moment.
void DecodeCapabilities(TLLDPLocSysDataForm* form)
{
    form->CapSupportEdit->SetText(NamesTextOfHex(form->tempText1->Caption(), LocalCapabilityNames));
    form->capEnableEdit->SetText(NamesTextOfHex(form->tempText2->Caption(), LocalCapabilityNames));
}

void SystemData1Click(TObject*)
{
    ShowFeatureForm(LLDPLocSysDataForm, ApplicationOwner(), "LLDP Local System Data: ");
}
