#pragma once
// The ten switch models: one table that the port helpers, the stack units,
// the front panels and About read.
#include <string>

class TComponent;
class TForm;
struct PanelLayout;

using TPanelFactory = TForm* (*)(TComponent* owner);

struct SwitchModel {
    const char* text;         // the model text of the unit table ("KVX-2024G")
    int stackingPorts;        // ports with stacking on
    int standalonePorts;      // ports with stacking off
    // The front panel's layout and form; the panels fill these in when they
    // register (RegisterPanelModels), so the kit needs no panel code.
    const PanelLayout* layout;
    TPanelFactory makePanel;
};

constexpr int SwitchModelCount = 10;
// In the order the panel builder tests them.
extern SwitchModel SwitchModels[SwitchModelCount];

// The model with this text, letter case ignored; nullptr when unknown.
const SwitchModel* FindSwitchModel(const std::string& text);
// Exact text; -1 when unknown.
int SwitchModelIndex(const std::string& text);
