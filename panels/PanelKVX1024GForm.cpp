// The KVX-1024G panel: no port buttons; every port has a green and an
// orange picture of a lit port, one of which is shown from the LED string
// read once at build. Its combo ports are tested on their copper side.
#include <exception>

#include "panels/Artwork.h"
#include "panels/PanelForms.h"
#include "snmp/BinderLifetime.h"
#include "panels/PanelLayout.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "snmp/QvSNMPRequest2Leds.h"
#include "vcl/ExtCtrls.h"
#include "vcl/StdCtrls.h"

namespace {
constexpr int kLedPollPeriod = 300;
constexpr int kUnitNumberPictures = 12;
// Ports 21 to 24 are the combo ports. The copper side of combo port p is shown on picture p + 4,
// so port 21 uses picture 25.
constexpr int kFirstCombo = 21, kLastCombo = 24, kJackOffset = 4;

enum class LinkCode { Dark, Orange, Green, Other };

// Maps the four-character codes of the LED string. Anything else, including an empty or short
// read, is Other, which leaves both pictures as they are.
LinkCode CodeOf(const std::string& code) {
    if (code == "0101") return LinkCode::Dark;
    if (code == "8201" || code == "8202") return LinkCode::Orange;
    if (code == "8203") return LinkCode::Green;
    return LinkCode::Other;
}
}  // namespace

// Each port gets two hidden pictures, named Port<n>green and Port<n>Orange. LinkPicture finds them
// again by these exact names, case included.
TPanelKVX1024GForm::TPanelKVX1024GForm(TComponent* AOwner) : TPanelKVXForm(AOwner, *FindPanelLayout("KVX-1024G")) {
    TBitmap green, orange;
    for (int port = 1; port <= int(Layout.linkPictures.size()); ++port) {
        const PanelRect& r = Layout.linkPictures[port - 1];
        for (bool isGreen : {true, false}) {
            auto* picture = Make<TImage>("Port" + std::to_string(port) + (isGreen ? "green" : "Orange"), r.left,
                                         r.top, r.width, r.height);
            artwork::DrawLinkPicture(isGreen, r.width, r.height, picture->Picture()->Bitmap());
            picture->SetVisible(false);
        }
    }
    Image2 = Make<TImage>("Image2", 763, 57, 17, 16);
    Image2->SetStretch(true);

    portspeedled = Make<TLabel>("portspeedled", 200, 0, 61, 13);
    portspeedled->SetVisible(false);
}

TImage* TPanelKVX1024GForm::LinkPicture(int port, bool green) const {
    // Returns nullptr when no component has that name or it isn't a TImage. ShowPortLinkImages
    // calls through the result without a check, so ports 1 to 28 each need both pictures.
    return dynamic_cast<TImage*>(FindComponent("Port" + std::to_string(port) + (green ? "green" : "Orange")));
}

void TPanelKVX1024GForm::BuildPanel() {
    // The combo flags are read first because ShowPortLinkImages uses them to choose a side. A
    // failed read clears them, so the combo ports then show on pictures 21 to 24.
    ReadComboMedia();
    try {
        PortLinkRequest = new QvSNMPRequest2Edits(this);
        ChooseLedObject(PortLinkRequest);  // the same object as the LEDs
        PortLinkRequest->Mode = 0;
        PortLinkRequest->Bind(0, portspeedled);
        if (!PortLinkRequest->Get()) return;  // silent: no pictures, no LEDs
        ShowPortLinkImages();

        LedRequest = MakeLedBinder();
        CreateLedRows(LedRequest, "", nullptr);
        for (int i = 0; i < int(Layout.combos.size()); ++i) {
            bool onComboPanel = false;
            ComboLedHost(i, "", onComboPanel)->SetVisible(true);
            ComboOtherHost(i, "")->SetVisible(false);
        }
        // UnitNumber % 12 follows the 12, 1, ..., 11 order of UnitNumbers; for example, unit 12
        // takes image 0.
        DrawUnitIcon(FrontPanelHost.UnitNumbers, UnitNumber % kUnitNumberPictures, Image2);
        if (FrontPanelHost.StatusPanel) LedRequest->SetStatusPanel(FrontPanelHost.StatusPanel);
        LedRequest->StartPolling(kLedPollPeriod);
    } catch (const std::exception&) {
        // A failure ends the build silently; what was made stays.
    }
}

void TPanelKVX1024GForm::ShowPortLinkImages() {
    const std::string text = portspeedled->Caption();
    auto codeOfPort = [&](int port) {
        // The code of port n starts at character 4n + 2. Port 1 reads characters 6 to 9, and port
        // 24 reads characters 98 to 101.
        const std::size_t from = std::size_t(4 * port + 2);
        return CodeOf(from < text.size() ? text.substr(from, 4) : std::string());
    };
    auto show = [&](int port, bool green, bool orange) {
        LinkPicture(port, true)->SetVisible(green);
        LinkPicture(port, false)->SetVisible(orange);
    };
    for (int port = 1; port < kFirstCombo; ++port) {
        switch (codeOfPort(port)) {
            case LinkCode::Dark: show(port, false, false); break;
            case LinkCode::Orange: show(port, false, true); break;
            case LinkCode::Green: show(port, true, false); break;
            // Other leaves the port's pictures in their current state, which after construction is
            // hidden.
            case LinkCode::Other: break;
        }
    }
    for (int port = kFirstCombo; port <= kLastCombo; ++port) {
        const LinkCode code = codeOfPort(port);
        if (code == LinkCode::Other) continue;
        const bool copper = ComboCopperLink[port - kFirstCombo];
        // With the copper flag set, combo 21 lights picture 25 and blanks 21. Without it, combo 21
        // lights 21 and blanks 25.
        const int lit = copper ? port + kJackOffset : port, dark = copper ? port : port + kJackOffset;
        show(dark, false, false);
        show(lit, code == LinkCode::Green, code == LinkCode::Orange);
    }
}

void TPanelKVX1024GForm::CloseBinders() {
    TPanelKVXForm::CloseBinders();
    // The base class closes the LED binder first, then this form's own request is stopped and
    // deleted.
    StopAndDelete(PortLinkRequest);
}
