#pragma once
// Traffic storm global settings: the ports to recover on a port picker,
// the storm trap control and the automatic recovery time. Read and written
// synchronously.
#include "mib/Oid_model.h"
#include "shell/FeatureForm.h"

class QvSNMPRequest2Edits;
class TButton;
class TEdit;
class TGroupBox;
class TObject;
class TPageControl;
class TRadioGroup;
class TStackingPortUitForm;

// The window's table: the catalogue's StormControlGlobalSettings.
inline const MibDefinitionTable PacketStormGlobalMibTable = StormControlGlobalSettings;

enum PacketStormGlobalColumn { psRecover, psTrapControl, psAutoRecoverTime, PacketStormGlobalColumnCount };

class TPacketStormControlForm : public TFeatureForm {
public:
    explicit TPacketStormControlForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void btnGetClick(TObject* Sender);
    void btnSetClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);

    TRadioGroup* rgPktStromTrapCtrl;
    TGroupBox* GroupBox1;
    TEdit* TimeEdit;
    TPageControl* PageControl1;
    TButton* btnGet;
    TButton* btnSet;
    TButton* btnClose;
    TStatusBar* StatusBar1;

    QvSNMPRequest2Edits* StormRequest = nullptr;
    TStackingPortUitForm* RecoverPorts = nullptr;

private:
    void ShowInPanel(const std::exception& error);
};

extern TPacketStormControlForm* PacketStormControlForm;

// Layer 2 > Traffic Storm Management > Global Settings.
void PacketStormControl1Click(TObject* Sender);
