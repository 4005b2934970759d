/*
 * Builds one read-only window from a SnoopingGroupWindow description: a row list, a strip of
 * editor controls, one port page per described page and a button column. FormCreate binds the
 * editors and pages to a single walking request over the described table; selecting a row shows
 * its values and deselecting clears them. The description's flags choose where status goes,
 * whether Refresh waits for the done flag, whether a Stop button exists and when port boxes are
 * locked or re-enabled. The form keeps only a reference to the description, so it must outlive the
 * form.
 */
#include "windows/layer2/SnoopingGroupForm.h"

#include "shell/StackingPortUitForm.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/StdCtrls.h"

TSnoopingGroupForm::TSnoopingGroupForm(TComponent* AOwner, const SnoopingGroupWindow& window)
    : TFeatureForm(AOwner, window.width, window.height), Window(window) {
    SetName(window.name);
    SetCaption(window.designedCaption);
    if (window.hasReadyFlag) {
        StatusBar1 = PlaceStatusBar();
    } else {
        // No panels: the bar's own text is the status line.
        StatusBar1 = Place<TStatusBar>(this, "StatusBar1", 0, 0, 0, 19);
        StatusBar1->SetAlign(alBottom);
    }

    // The button column starts 92 px from the right edge, and the list ends 16 px short of it.
    const int buttons = window.width - 92;
    ListView1 = Place<TListView>(this, "ListView1", 8, 8, buttons - 16, 150);
    int left = 8;
    for (const GroupEditor& editor : window.editors) {
        // Labels are sized at 6 px a character: "VLAN ID" gives 42 px, with its control placed 4
        // px after.
        const int labelWidth = 6 * int(std::string(editor.label).size());
        TLabel* label = Place<TLabel>(this, "", left, 172, labelWidth, 13, editor.label);
        TWinControl* control = nullptr;
        if (editor.format) {
            auto* edit = Place<TEdit>(this, editor.name, left + labelWidth + 4, 168, editor.width, 21);
            control = edit;
        } else {
            control = Place<TStaticText>(this, editor.name, left + labelWidth + 4, 172, editor.width, 17);
        }
        // Hidden editors do not advance left, so the next visible editor takes their place; both
        // are still pushed so Editors stays index-aligned with window.editors.
        if (editor.variable < 0) {
            // Bound to nothing: kept out of sight and out of reach.
            label->SetVisible(false);
            control->SetVisible(false);
            control->SetEnabled(false);
            if (auto* edit = dynamic_cast<TEdit*>(control)) edit->SetReadOnly(true);
        } else {
            left += labelWidth + editor.width + 16;
        }
        EditorLabels.push_back(label);
        Editors.push_back(control);
    }
    PageControl1 = Place<TPageControl>(this, "PageControl1", 8, 198, window.width - 20, window.height - 198 - 60);

    Label1 = Place<TLabel>(this, "Label1", buttons, 8, 48, 13, "Samples");
    StaticText1 = Place<TStaticText>(this, "StaticText1", buttons, 24, 76, 17, "0");
    int top = 48;
    btnGet = Place<TButton>(this, "btnGet", buttons, top, 76, 25, "Refresh");
    if (window.hasStop) {
        // The increment inside the call puts Stop at 80 and Close at 112; without Stop, Close sits
        // at 80.
        btnStop = Place<TButton>(this, "btnStop", buttons, top += 32, 76, 25, "Stop");
        btnStop->OnClick = [this](TObject* s) { btnStopClick(s); };
    }
    btnClose = Place<TButton>(this, "btnClose", buttons, top += 32, 76, 25, "Close");

    OnCreate = [this](TObject* s) { FormCreate(s); };
    btnGet->OnClick = [this](TObject* s) { btnGetClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    // Only a deselection reaches ListView1Click from this event, clearing the strip and pages.
    ListView1->OnSelectItem = [this](TObject* s, TListItem*, bool selected) {
        if (!selected) ListView1Click(s);
    };
    // Both the changing and the changed event recount, so the Samples figure follows every
    // insertion and deletion.
    ListView1->OnChanging = [this](TObject*, TListItem*, TItemChange, bool&) { ShowRowCount(); };
    ListView1->OnChange = [this](TObject*, TListItem*, TItemChange) { ShowRowCount(); };
}

void TSnoopingGroupForm::FormCreate(TObject*) {
    // Pages are made in description order, so PortPages[i] pairs with Window.pages[i] in the
    // binding loop below.
    for (const GroupPage& page : Window.pages) PortPages.push_back(AddPicker(page.caption, PageControl1));
    try {
        Request = OwnBinder(new QvSNMPRequest2Edits(this));
        Request->Request.VarList = QvSNMPVarList(Window.table, MVT_FMV, 3);
        Request->AttachListView(ListView1, true);
        SetRowList(ListView1);
        GuardRowSelection([this] { ListView1Click(nullptr); }, [this] { ListView1Click(nullptr); });
        for (std::size_t i = 0; i < Window.editors.size(); ++i) {
            const GroupEditor& editor = Window.editors[i];
            if (editor.variable < 0) continue;
            // Editors with a format were built as edits and the others as static texts, so the
            // static_cast matches what the constructor placed.
            if (editor.format)
                Request->BindFormatted(editor.variable, editor.format, Editors[i]);
            else
                Request->BindStaticText(editor.variable, static_cast<TStaticText*>(Editors[i]));
        }
        for (std::size_t i = 0; i < Window.pages.size(); ++i)
            BindPicker(Request, Window.pages[i].variable, PortPages[i]);
        if (Window.hasReadyFlag) {
            Request->SetStatusPanel(StatusLine());
            SetDoneHook(Request);
            if (Window.enableBoxesAfterRead) {
                // The wrap calls the previous finish handler first, then re-enables every port
                // page's boxes after each read.
                auto ready = Request->GetFinished;
                Request->GetFinished = [this, ready](QvSNMPRequest2Controls* binder, QvSNMPError* report) {
                    ready(binder, report);
                    for (TStackingPortUitForm* picker : PortPages) picker->EnablePortChecks();
                };
            }
        } else {
            // Without the ready flag there are no panels, so status text goes to the bar itself.
            Request->SetStatusTarget(StatusBar1);
        }
        StartGet(Request);
        ShowRowCount();
    } catch (const std::exception& e) {
        // Request may still be null if the throw came before it existed; the no-flag path checks
        // for that, the flag path hands it to ShowFailure as it is.
        if (Window.hasReadyFlag)
            ShowFailure(Request, e);
        else if (Request)
            Request->ShowStatus(e.what());
    }
}

std::string TSnoopingGroupForm::EditorText(int index) const {
    // at() throws std::out_of_range for an index outside the strip; a non-edit control is a static
    // text, as the constructor built it.
    TWinControl* control = Editors.at(index);
    if (auto* edit = dynamic_cast<TEdit*>(control)) return edit->Text();
    return static_cast<TStaticText*>(control)->Caption();
}

void TSnoopingGroupForm::ClearEditor() {
    ClearPickers();
    for (TWinControl* control : Editors) {
        // Hidden, unbound editors are emptied too.
        if (auto* edit = dynamic_cast<TEdit*>(control))
            edit->SetText("");
        else
            static_cast<TStaticText*>(control)->SetCaption("");
    }
}

void TSnoopingGroupForm::ShowRowCount() {
    StaticText1->SetCaption(std::to_string(ListView1->Items()->Count()));
}

void TSnoopingGroupForm::ListView1Click(TObject*) {
    if (!RowSelected()) {
        ClearEditor();
        return;
    }
    // With lockBoxesOfRow the selected row's port boxes are disabled so they only show membership.
    if (Window.lockBoxesOfRow)
        for (TStackingPortUitForm* picker : PortPages) picker->DisablePortChecks();
}

void TSnoopingGroupForm::btnGetClick(TObject*) {
    if (!Request) return;
    if (!Window.hasReadyFlag) {
        // No ready flag: a Refresh while the walk runs is not a second walk.
        if (Request->Busy) return;
        try {
            StartGet(Request);
            ClearEditor();
        } catch (const std::exception& e) {
            Request->ShowStatus(e.what());
            // The strip is emptied even when StartGet throws, so a failed refresh still leaves no
            // stale row shown.
            ClearEditor();
        }
        return;
    }
    // With the flag, Refresh needs the last read done and the binder idle; DataComplete is lowered
    // before the walk so further clicks are ignored until it is raised again, and Active is set
    // back after any Stop.
    if (!DataComplete || Request->Busy) return;
    try {
        DataComplete = false;
        Request->Request.Active = true;
        StartGet(Request);
        ClearEditor();
    } catch (const std::exception& e) {
        ShowFailure(Request, e);
    }
}

void TSnoopingGroupForm::btnStopClick(TObject*) {
    // Only clears Active; Refresh sets it again before its next walk.
    if (Request) Request->Request.Active = false;
}

void TSnoopingGroupForm::btnCloseClick(TObject*) {
    Close();
}
