/*
 * Holds the fixed table of models and looks a model up in it by its text; the layout and panel
 * fields start empty and are filled in later by the panels.
 */
#include "shell/SwitchModels.h"

#include "vcl/SysUtils.h"

// clang-format off
SwitchModel SwitchModels[SwitchModelCount] = {
    // text         stacking  standalone
    {"KVX-2024",    25,       27,  nullptr, nullptr},
    {"KVX-2024G",   25,       27,  nullptr, nullptr},
    {"KVX-2048",    48,       50,  nullptr, nullptr},
    {"KVX-1024",    24,       26,  nullptr, nullptr},
    {"KVX-1027",    25,       27,  nullptr, nullptr},
    {"KVX-1048",    48,       50,  nullptr, nullptr},
    {"KVX-1024P",   24,       26,  nullptr, nullptr},
    {"KVX-2012G",   12,       12,  nullptr, nullptr},
    {"KVX-2012",    12,       12,  nullptr, nullptr},
    {"KVX-1024G",   24,       26,  nullptr, nullptr},
};
// clang-format on

const SwitchModel* FindSwitchModel(const std::string& text)
{
    // Returns the first entry in table order whose text matches when letter case is ignored.
    for (const SwitchModel& model : SwitchModels)
        if (SameText(text, model.text)) return &model;
    return nullptr;
}

int SwitchModelIndex(const std::string& text)
{
    // Case matters here: "kvx-2024" gives -1, though FindSwitchModel finds it.
    for (int i = 0; i < SwitchModelCount; ++i)
        if (text == SwitchModels[i].text) return i;
    return -1;
}
