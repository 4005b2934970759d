#pragma once
// The front panels: one borderless form per stack unit with a picture of the
// unit's front, a push button over every port, a small shape for every LED
// and the unit's icon. All ten models share TPanelKVXForm; they differ in
// their layout tables, and the KVX-1024P and KVX-1024G in a little more.
#include <string>
#include <vector>

#include "vcl/Forms.h"

class QvSNMPRequest2Controls;
class QvSNMPRequest2Edits;
class QvSNMPRequest2Leds;
class QvSNMPLedColorMapList;
class TComboBox;
class TImage;
class TImageList;
class TLabel;
class TList;
class TMemo;
class TPanel;
class TSpeedButton;
class TStatusPanel;
class TTimer;
struct PanelLayout;

// What the panels take from the window that hosts them (the main window
// fills it before building; tests fill their own).
struct TPanelHost {
    TStatusPanel* StatusPanel = nullptr;  // status target of every LED binder
    TList* PortButtonList = nullptr;      // every port button of every panel
    TImageList* UnitIcons = nullptr;      // image n - 1 for unit n
    TImageList* UnitNumbers = nullptr;    // 16 x 16 pictures 12, 1, ..., 11
    const std::string* StackingModeText = nullptr;  // "enabled": stacking on
};
extern TPanelHost FrontPanelHost;

class TPanelKVXForm : public TForm {
public:
    TPanelKVXForm(TComponent* AOwner, const PanelLayout& layout);
    ~TPanelKVXForm() override;

    // Decides the combo ports' sides, creates the LEDs and starts polling.
    virtual void BuildPanel();
    // Port-instance hints, registration in the host's PortButtonList, icon.
    virtual void InitPortButtons();
    // Stops and deletes the binders, then frees the form.
    void FormClose(TObject* Sender, TCloseAction& Action);

    // "PORTINDEX.MEDIUM" of this unit's port.
    std::string PortInstance(int port, int medium) const;
    TSpeedButton* PortButton(int number) const;  // SpeedButton<number>
    int PortButtonCount() const { return int(PortButtons.size()); }
    TPanel* LedHost(const std::string& name) const;

    const PanelLayout& Layout;
    int UnitNumber = 0;
    QvSNMPRequest2Leds* LedRequest = nullptr;
    QvSNMPRequest2Edits* ComboRequest = nullptr;
    // The tested side of combo port 1 to 4 reported "link-pass" at build.
    bool ComboFiberLink[4] = {false, false, false, false};

    TImage* Image1 = nullptr;
    TPanel* Panel1 = nullptr;
    TImage* Image2 = nullptr;
    TLabel* ST_ComboPortLinkStatus = nullptr;
    std::vector<TSpeedButton*> PortButtons;
    std::vector<TPanel*> LedHosts;

protected:
    // False (every flag cleared) when a link status read failed.
    bool ReadComboMedia();
    // A binder over the unit's LED object, time-out 3 s, mode 2.
    QvSNMPRequest2Leds* MakeLedBinder();
    // Every LED row of the layout on the hosts named with `suffix`; port
    // rows take `portRowMap` when given. Combo LEDs go to the side chosen.
    void CreateLedRows(QvSNMPRequest2Leds* binder, const std::string& suffix, QvSNMPLedColorMapList* portRowMap);
    // Host of a combo port's LED and of its other side.
    TPanel* ComboLedHost(int combo, const std::string& suffix, bool& onComboPanel) const;
    TPanel* ComboOtherHost(int combo, const std::string& suffix) const;
    bool UsesStackingObject() const;
    void DrawUnitIcon(TImageList* list, int index, TImage* target);
    virtual void CloseBinders();
    // Gives the binder the unit's LED object: the unit's row of the stack
    // table when stacking is on, else the switch's scalar.
    void ChooseLedObject(QvSNMPRequest2Controls* binder) const;
    // A designed component on the form.
    template <class T>
    T* Make(const std::string& name, int left, int top, int width, int height, TWinControl* parent = nullptr) {
        auto* control = new T(this);
        control->SetName(name);
        control->SetParent(parent ? parent : this);
        control->SetBounds(left, top, width, height);
        return control;
    }
    TPanel* MakeHost(const std::string& name, int left, int top, int width, int height, TColor color);
};

// The LED display mode of the KVX-1024P: two LED sets, link and PoE.
class TPanelKVX1024PForm : public TPanelKVXForm {
public:
    explicit TPanelKVX1024PForm(TComponent* AOwner);
    void BuildPanel() override;
    void ShowLedMode();
    void ToggleLedMode();
    void Timer1Timer(TObject* Sender);
    void Image3Click(TObject* Sender);

    QvSNMPRequest2Leds* PoeLedRequest = nullptr;
    QvSNMPRequest2Edits* LedModeRequest = nullptr;
    TImage* Image3 = nullptr;
    TComboBox* cmbxPOE = nullptr;
    TMemo* Memo1 = nullptr;
    TTimer* Timer1 = nullptr;

protected:
    void CloseBinders() override;

private:
    void AddMemoLine(const std::string& text);
    void ShowSet(const std::string& suffix, bool visible);
};

// The KVX-1024G: no port buttons; a green and an orange picture per port,
// chosen once at build from the LED string.
class TPanelKVX1024GForm : public TPanelKVXForm {
public:
    explicit TPanelKVX1024GForm(TComponent* AOwner);
    void BuildPanel() override;
    void InitPortButtons() override {}
    void ShowPortLinkImages();
    TImage* LinkPicture(int port, bool green) const;

    bool (&ComboCopperLink)[4] = ComboFiberLink;
    QvSNMPRequest2Edits* PortLinkRequest = nullptr;
    TLabel* portspeedled = nullptr;

protected:
    void CloseBinders() override;
};

#define KVX_PANEL_CLASS(NAME)                         \
    class NAME : public TPanelKVXForm {               \
    public:                                           \
        explicit NAME(TComponent* AOwner);            \
    };
KVX_PANEL_CLASS(TPanelKVX1024Form)
KVX_PANEL_CLASS(TPanelKVX1027Form)
KVX_PANEL_CLASS(TPanelKVX1048Form)
KVX_PANEL_CLASS(TPanelKVX2012Form)
KVX_PANEL_CLASS(TPanelKVX2012GForm)
KVX_PANEL_CLASS(TPanelKVX2024Form)
KVX_PANEL_CLASS(TPanelKVX2024GForm)
KVX_PANEL_CLASS(TPanelKVX2048Form)
#undef KVX_PANEL_CLASS

// The panel form of a model name (exact comparison), owned by AOwner;
// nullptr for a name none of the ten models has.
TPanelKVXForm* CreatePanelForm(const std::string& model, TComponent* AOwner);
// Fills the layout and form columns of the switch model table.
void RegisterPanelModels();
