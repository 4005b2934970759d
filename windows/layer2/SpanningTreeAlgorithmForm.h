#pragma once
// Switches the switch's spanning tree on or off. Turning it on asks first,
// waits long for the reply and shows a progress window while the switch
// recomputes its topology.
#include "shell/FeatureForm.h"

class QvSNMPRequest2Edits;
class TButton;
class TComboBox;
class TLabel;
class TObject;

class TSpanningTreeAlgorithmForm : public TFeatureForm {
public:
    explicit TSpanningTreeAlgorithmForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void GetButtonClick(TObject* Sender);
    void SetButtonClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);

    TLabel* Label1;
    TComboBox* ComboBox1;
    TButton* GetButton;
    TButton* SetButton;
    TButton* btnClose;
    TStatusBar* StatusBar1;

    QvSNMPRequest2Edits* StateRequest = nullptr;

    // An enabling set may take this long (10 ms units); it stays for later requests.
    static constexpr int EnableTimeout = 4100;

private:
    void StartRead();
};

extern TSpanningTreeAlgorithmForm* SpanningTreeAlgorithmForm;

// Bridge > Spanning Tree Algorithm.
void SpanningTreeAlgorithm1Click(TObject* Sender);
