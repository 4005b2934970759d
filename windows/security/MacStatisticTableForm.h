#pragma once
// MAC-based access frame statistics: per MAC address and port, the EAPOL
// frames received and sent and the last frame's version and source.
#include "windows/security/AuthStatisticsForm.h"

class TMacStatisticTableForm : public TAuthStatisticsForm {
public:
    explicit TMacStatisticTableForm(TComponent* AOwner);

    void ListView1Changing(TObject* Sender);
};

extern TMacStatisticTableForm* MacStatisticTableForm;

// Security > MBA Management > PAE Over Land  Frames Statistic Table (hidden item).
void StatisticTable1Click(TObject* Sender);
