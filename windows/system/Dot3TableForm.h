#pragma once
// The EtherLike-MIB port windows: every port of the switch in a list read
// in the background, and for the port clicked last a few counters read at
// once, again on every click and, when an interval is chosen, on every tick
// of the auto refresh. The control and the pause windows share this design;
// what differs is their data (tables, counter rows, size and position) and
// the controls each binds to the selected port.
#include <string>
#include <vector>

#include "shell/FeatureForm.h"

struct DescriptorRecord;
struct QvSNMPError;
class QvSNMPRequest2Edits;
class TButton;
class TComboBox;
class TLabel;
class TListView;
class TStaticText;
class TTimer;

struct Dot3Design {
    const char* name;              // component name of the form
    const char* designedCaption;   // replaced by the menu handler's caption
    int width, height, left, top;  // designed, before scaling
    const DescriptorRecord* portTable;
    const DescriptorRecord* counterTable;
    std::vector<const char*> counterNames;  // the rows of ListView2
    int nameColumnWidth;
};

class TDot3TableForm : public TFeatureForm {
public:
    TDot3TableForm(TComponent* AOwner, const Dot3Design& design);

    void FormCreate(TObject* Sender);
    void btnGetClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void cbxIntervalChange(TObject* Sender);
    void Timer1Timer(TObject* Sender);
    void ListView1Click(TObject* Sender);
    void ListView1Change(TObject* Sender);
    void ClearDisplay();
    void ShowCounters();
    // The port binder's get-done hook: the list read has ended, also in a
    // failure or when stopped.
    void PortListRead(QvSNMPRequest2Controls* binder, QvSNMPError* report);

    TListView* ListView1;
    TLabel* Label1;
    TListView* ListView2;
    TListView* lvChart;
    TStaticText* StaticText1;
    TButton* btnGet;
    TButton* btnClose;
    TLabel* Label2;
    TComboBox* cbxInterval;
    TTimer* Timer1;
    TStatusBar* StatusBar1;

    QvSNMPRequest2Edits* PortRequest = nullptr;
    QvSNMPRequest2Edits* CounterRequest = nullptr;

    // The auto refresh intervals of cbxInterval, item by item (0: none).
    static const std::vector<std::pair<const char*, unsigned>> Intervals;

protected:
    void DoClose(TCloseAction& action) override;
    // The window's own bindings to the port binder's variables.
    virtual void BindPortControls() = 0;
    // After a list read: the bound controls the binder greyed, usable again.
    virtual void EnablePortControls() = 0;
    // The bound controls as with no port clicked.
    virtual void ClearPortControls() = 0;
    // A port row was clicked (before and after its counters are read).
    virtual void PortClicked(bool countersRead) { (void)countersRead; }
    // The end of FormCreate, whatever its reads did.
    virtual void Created() {}
    // The first row of the controls under the list; the window's own go above.
    int CountersTop() const { return countersTop_; }

private:
    const Dot3Design& design_;
    int countersTop_ = 0;
};
