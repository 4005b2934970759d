#pragma once
// What IGMP and MLD snooping have learnt, read only: the IGMP and MLD group
// tables and the IGMP forwarding table. The three windows share this
// design; their editor strip, port pages and guards are data.
#include <vector>

#include "shell/FeatureForm.h"
#include "snmp/MibTypes.h"

class QvSNMPRequest2Edits;
class TButton;
class TLabel;
class TListView;
class TObject;
class TPageControl;
class TStackingPortUitForm;
class TStaticText;

// The group tables' objects (IGMP and MLD alike).
enum SnoopingGroupColumn { sgcVlanId, sgcGroup, sgcSource, sgcIncludePorts, sgcExcludePorts, SnoopingGroupColumnCount };
// The forwarding table's objects, the group before the source.
enum ForwardingColumn { fwVlanId, fwGroup, fwSource, fwMemberPorts, ForwardingColumnCount };

// One control of the editor strip: a static text, or an edit with a value
// format; `variable` -1 binds it to nothing (a hidden, read-only edit that
// is only emptied).
struct GroupEditor {
    const char* name;
    const char* label;
    int variable;
    const char* format;  // null: a static text
    int width;
};

struct GroupPage {
    const char* caption;
    int variable;
};

// Where the three windows differ.
struct SnoopingGroupWindow {
    const char* name;
    const char* designedCaption;
    int width;
    int height;
    MibDefinitionTable table;
    std::vector<GroupEditor> editors;
    std::vector<GroupPage> pages;
    bool hasStop;
    // IGMP windows: the ready flag and its done hook, the status line on
    // panel 0. The MLD window has neither: its status bar shows the text.
    bool hasReadyFlag;
    // IGMP group: a selected row's port boxes only show.
    bool lockBoxesOfRow;
    // IGMP forwarding: the boxes usable again after each read.
    bool enableBoxesAfterRead;
};

class TSnoopingGroupForm : public TFeatureForm {
public:
    TSnoopingGroupForm(TComponent* AOwner, const SnoopingGroupWindow& window);

    void FormCreate(TObject* Sender);
    void btnGetClick(TObject* Sender);
    void btnStopClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void ListView1Click(TObject* Sender);
    void ClearEditor();

    const SnoopingGroupWindow& Window;
    TListView* ListView1;
    // In the order of the window's editors.
    std::vector<TWinControl*> Editors;
    std::vector<TLabel*> EditorLabels;
    TPageControl* PageControl1;
    TLabel* Label1;
    TStaticText* StaticText1;
    TButton* btnGet;
    TButton* btnStop = nullptr;
    TButton* btnClose;
    TStatusBar* StatusBar1;

    QvSNMPRequest2Edits* Request = nullptr;
    std::vector<TStackingPortUitForm*> PortPages;

    // The text an editor control shows.
    std::string EditorText(int index) const;

private:
    void ShowRowCount();
};
