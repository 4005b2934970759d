#pragma once
// What a front panel is made of, as data: its port buttons, LED hosts and
// LED rows. The ten panel classes share one form class and differ only in
// these tables (and two of them in a little behaviour of their own).
#include <string>
#include <vector>

#include "vcl/Graphics.h"

class QvSNMPLedColorMapList;

struct PanelRect {
    int left, top, width, height;
};

// SpeedButton<n> is the n-th entry (from 1).
struct PortButtonSpec {
    PanelRect rect;
    int port;    // on the unit
    int medium;  // 1 copper, 2 fiber
};

// A designed TPanel that holds LEDs.
struct LedHostSpec {
    std::string name;
    PanelRect rect;
    TColor color;
};

// One CreateLedRow call.
struct LedRowSpec {
    std::string host;
    std::string bytes;  // "3,5,7"
    QvSNMPLedColorMapList* map;
    int left, spacing, width, height;
};

// A combo port: its LED goes on one of two hosts, decided once at build.
struct ComboSpec {
    int port;
    std::string comboHost;  // Combo<n>Panel
    std::string portHost;   // Port<port>Panel
    std::string bytes;
};

struct PanelLayout {
    std::string model;
    int clientWidth, clientHeight;
    std::vector<PortButtonSpec> buttons;
    std::vector<LedHostSpec> hosts;
    std::vector<LedRowSpec> rows;  // created in this order, combo rows after the first `rowsBeforeCombos`
    int rowsBeforeCombos;
    std::vector<ComboSpec> combos;
    // Medium of the side whose link status decides, and whether a side that
    // reports "link-pass" puts the LED on the Combo panel (else the Port panel).
    int comboTestMedium;
    bool linkPicksComboPanel;
    int comboLeftOnCombo, comboLeftOnPort, comboLedWidth, comboLedHeight;
    int firstPortByte;
    bool unitIcon;           // Panel1 with Image2
    PanelRect iconFrame;
    TColor iconFrameColor;
    PanelRect comboLabel;    // ST_ComboPortLinkStatus
    bool alwaysSwitchLeds;   // the KVX-2012 reads the switch's object even in a stack
    // KVX-1024G: the lit-port pictures of ports 1 to 28 (25 to 28 over the
    // copper jacks of combo ports 21 to 24); empty for the other models.
    std::vector<PanelRect> linkPictures;
};

// The layouts by model name; nullptr for an unknown model.
const PanelLayout* FindPanelLayout(const std::string& model);
const std::vector<const PanelLayout*>& AllPanelLayouts();
