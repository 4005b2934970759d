#pragma once
// What the two read-only authentication statistics windows share: one list
// of a table keyed by MAC address and port, read by a blocking binder, its
// row count, Refresh and Close.
#include "shell/FeatureForm.h"
#include "snmp/MibTypes.h"

class QvSNMPRequest2Edits;
class TButton;
class TListView;
class TObject;
class TStaticText;

class TAuthStatisticsForm : public TFeatureForm {
public:
    TAuthStatisticsForm(TComponent* AOwner, const char* name, const char* caption, int designedWidth,
                        int designedHeight, MibDefinitionTable table);

    void FormCreate(TObject* Sender);
    void Button1Click(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void ListView1Change(TObject* Sender);

    TListView* ListView1;
    TStaticText* StaticText1;
    TButton* Button1;
    TButton* btnClose;
    TStatusBar* StatusBar1;

    QvSNMPRequest2Edits* StatisticsRequest = nullptr;

    // Both tables: the MAC address and the port number.
    static constexpr int KeyCount = 2;

protected:
    // Whether the counter shows "0" before the first read.
    bool CountBeforeRead = false;

private:
    MibDefinitionTable Table;
};
