#pragma once
// A simulated switch and a stand-in for the main window's parts that the
// front panels use (status bar, port-button list, image lists, stacking text).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "panels/Artwork.h"
#include "panels/PanelForms.h"
#include "snmp/QvSNMPRequest2Leds.h"
#include "switch_test.h"
#include "vcl/Classes.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"

namespace paneltest {

constexpr int kGreen = 0x00FF00, kBlack = 0x000000, kWhite = 0xFFFFFF, kOrange = 0x4080FF;

inline std::string DataFile(const std::string& name) { return std::string(KVX_PANEL_TEST_DATA) + "/" + name; }

using kvxtest::PumpUntil;
using kvxtest::WaitWhileBusy;

class Bench {
public:
    explicit Bench(std::vector<std::string> simArgs) {
        sim = kvxtest::StartSwitch(simArgs);
    }
    void Attach() {
        kvxtest::AddressSwitch(*sim, 0);  // SNMPv1: a missing instance is an error
        host = new TForm(nullptr);
        statusBar = new TStatusBar(host);
        statusBar->SetParent(host);
        statusBar->Panels()->Add();
        icons = new TImageList(host);
        numbers = new TImageList(host);
        artwork::FillUnitIcons(icons);
        artwork::FillUnitNumbers(numbers);
        FrontPanelHost = {statusBar->Panels()->Items(0), &buttons, icons, numbers, &stackingMode};
    }
    void Detach() {
        FrontPanelHost = {};
        delete host;
        host = nullptr;
    }
    // A panel of the model for the unit, built and waited for.
    TPanelKVXForm* Build(const std::string& model, int unit) {
        TPanelKVXForm* panel = CreatePanelForm(model, host);
        panel->UnitNumber = unit;
        panel->BuildPanel();
        panel->InitPortButtons();
        if (panel->LedRequest) WaitWhileBusy(*panel->LedRequest);
        return panel;
    }
    static int Shown(const LedEntry* led) { return static_cast<int>(led->shape->Brush()->Color()); }
    // The LED whose shape sits in the named host (the first one there).
    static LedEntry* LedIn(QvSNMPRequest2Leds* binder, TPanelKVXForm* panel, const std::string& host, int i = 0) {
        TPanel* wanted = panel->LedHost(host);
        for (LedEntry* led : binder->leds)
            if (led->shape->Parent() == wanted && i-- == 0) return led;
        return nullptr;
    }
    std::string StatusText() const { return statusBar->Panels()->Items(0)->Text(); }

    std::unique_ptr<kvxtest::SimProcess> sim;
    TForm* host = nullptr;
    TStatusBar* statusBar = nullptr;
    TImageList* icons = nullptr;
    TImageList* numbers = nullptr;
    TList buttons;
    std::string stackingMode = "enabled";
};

}  // namespace paneltest
