#pragma once
// The DDM threshold table's binder. The switch sends its thresholds in
// thousandths; a selected row is shown in whole units ("75000" as "75",
// anything that is no number, and -1, as "-"), the list keeping the texts as
// sent. A threshold the user leaves as shown is not written back.
#include <array>
#include <string>

#include "snmp/QvSNMPRequest2Edits.h"

class NewRequest2EditsForDDMThreshold : public QvSNMPRequest2Edits {
public:
    explicit NewRequest2EditsForDDMThreshold(TWinControl* owner);

    void SelectionChanged(TObject* sender, TListItem* item, bool selected) override;
    void PrepareSet() override;

    // How a threshold text of the switch is shown.
    static std::string ShownThreshold(const std::string& text);

private:
    // The texts shown for the selected row's thresholds, by variable index.
    std::array<std::string, 6> shown_;
    bool rowShown_ = false;
};
