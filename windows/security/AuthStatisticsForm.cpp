/*
 * Gives the read-only statistics windows their shared body. The constructor sizes a list, a row
 * counter and Refresh and Close buttons from the subclass's designed width and height. FormCreate
 * then reads the subclass's table into the list through a blocking binder keyed by KeyCount. Each
 * change to the list copies its row count into the counter.
 */
#include "windows/security/AuthStatisticsForm.h"

#include <exception>
#include <string>

#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/StdCtrls.h"
#include "windows/security/PortAccessBinders.h"

TAuthStatisticsForm::TAuthStatisticsForm(TComponent* AOwner, const char* name, const char* caption,
                                         int designedWidth, int designedHeight, MibDefinitionTable table)
    : TFeatureForm(AOwner, designedWidth, designedHeight), Table(table) {
    SetName(name);
    SetCaption(caption);
    StatusBar1 = PlaceStatusBar();

    // The button column starts 96 pixels in from the right. For example, a design of 696 by 480
    // puts the buttons at x=600 and makes the list 584 wide and 408 high.
    const int buttons = designedWidth - 96;
    ListView1 = Place<TListView>(this, "ListView1", 8, 8, buttons - 16, designedHeight - 72);
    StaticText1 = Place<TStaticText>(this, "StaticText1", buttons, 8, 80, 17);
    StaticText1->SetAutoSize(false);
    StaticText1->SetWidth(80);
    StaticText1->SetHeight(17);
    StaticText1->SetAlignment(taCenter);
    StaticText1->SetBorderStyle(sbsSunken);
    Button1 = Place<TButton>(this, "Button1", buttons, 32, 80, 25, "Refresh");
    btnClose = Place<TButton>(this, "btnClose", buttons, 64, 80, 25, "Close");

    OnCreate = [this](TObject* s) { FormCreate(s); };
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    ListView1->OnChange = [this](TObject* s, TListItem*, TItemChange) { ListView1Change(s); };
}

void TAuthStatisticsForm::FormCreate(TObject*) {
    StatisticsRequest = NewBlockingBinder(this, Table, MVT_FMV, KeyCount, StatusLine());
    StatisticsRequest->AttachListView(ListView1, true);
    SetRowList(ListView1);
    // CountBeforeRead is protected and false by default, so only a subclass can make the counter
    // show 0 before the first read.
    if (CountBeforeRead) StaticText1->SetCaption("0");
    DataComplete = true;
    // A fault of the first read is not the window's to catch: it reaches
    // the application's error report.
    StatisticsRequest->Get();
}

// Unlike the first read, a Refresh fault is kept on the status line.
void TAuthStatisticsForm::Button1Click(TObject*) {
    // A read that fails at the SNMP level has written its status line; a
    // fault it raises goes there too.
    StatusOnFault(StatisticsRequest, [this] { StatisticsRequest->Get(); });
}

// Runs on every item change, so the counter follows the rows as a read adds or clears them.
void TAuthStatisticsForm::ListView1Change(TObject*) {
    StaticText1->SetCaption(std::to_string(ListView1->Items()->Count()));
}

void TAuthStatisticsForm::btnCloseClick(TObject*) {
    Close();
}
