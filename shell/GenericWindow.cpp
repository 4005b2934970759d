/*
 * Turns a GenericWindow description into a modal TConfigForm. BuildPanels makes one binder per
 * panel through MakeBinder and asks the form for an editor, a table or a set of pages; the
 * window-level formats, masks, row settings and button choices are then laid on the single panel
 * it returns. Page windows return no panel, so each page gets its own formats, masks, double click
 * and buttons inside BuildPanels, and the window-level formats, masks, charset, widths and
 * hiddenButtons never reach them. OpenGenericWindow runs readFirst, switches the SNMP version
 * while the window is open, sizes, shows and deletes the form, then runs afterClose.
 */
#include "shell/GenericWindow.h"

#include <cmath>

#include "shell/AppContext.h"
#include "shell/ConfigForm.h"
#include "shell/CtrlBtnPanel.h"
#include "shell/EditsPanel.h"
#include "shell/ListViewPanel.h"
#include "shell/SNMPListViewPanel.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "snmp/QvSNMPSession.h"
#include "vcl/Buttons.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/Graphics.h"
#include "vcl/StdCtrls.h"
#include "vcl/SysUtils.h"

namespace {

constexpr char kMaskChar = '*';
constexpr int kMayStayEmptyTag = 99;

// Truncates toward zero, so shrinking mirrors growing: with a scale of 1.5, 25 gives 37 and -25
// gives -37.
int ScaledBy(int value) { return int(std::trunc(App.ScreenScale * value)); }

// Keep returns the built size unchanged and Grown adds to it; with built 400, scale 1.5 and
// GrownBy(-25) the result is 400 + trunc(-37.5) = 363.
int SizeAfter(const GenericSize& size, int built)
{
    switch (size.kind) {
    case GenericSize::Fixed: return size.value;
    case GenericSize::Scaled: return ScaledBy(size.value);
    case GenericSize::Grown: return built + ScaledBy(size.value);
    case GenericSize::Keep: break;
    }
    return built;
}

QvSNMPRequest2Edits* MakeBinder(const GenericWindow& window, TConfigForm* form, MibDefinitionTable table,
                                std::uint8_t itemType, int keyCount)
{
    // A window's own factory replaces the default binder class; the var list, instance and timeout
    // are then set on whichever binder comes back, and a null instance or a timeout of zero or
    // less leaves the binder's value.
    QvSNMPRequest2Edits* binder = window.makeBinder ? window.makeBinder(form) : new QvSNMPRequest2Edits(form);
    binder->Request.VarList = QvSNMPVarList(table, itemType, keyCount);
    if (window.instance) binder->Request.VarList.instance = window.instance;
    if (window.timeout > 0) binder->Request.Timeout = window.timeout;
    return binder;
}

void HideButtons(TCtrlBtnPanel* column, unsigned hidden, bool showStop)
{
    const struct {
        unsigned flag;
        TBitBtn* button;
    } buttons[] = {
        {gbEdit, column->btnEdit},           {gbAdd, column->btnAdd},
        {gbDelete, column->btnDelete},       {gbSetChecked, column->btnSetChecked},
        {gbCheckAll, column->btnCheckAll},   {gbClearChecks, column->btnClearChecks},
        {gbRefresh, column->btnRefresh},
    };
    // Only the flags listed here act, and a null button is skipped; apart from Stop, this only
    // hides buttons, so the flags add to whatever the panel already hid.
    for (const auto& b : buttons)
        if ((hidden & b.flag) && b.button) b.button->SetVisible(false);
    if (showStop && column->btnStop) column->btnStop->SetVisible(true);
    // Layout is redone only when something may have changed, so a zero mask without Stop leaves
    // the column as the panel arranged it.
    if (hidden || showStop) column->ArrangeButtons();
}

void ApplyFormats(TSNMPEditorPanel* panel, const std::vector<GenericFormat>& formats)
{
    auto* table = dynamic_cast<TSNMPListViewPanel*>(panel);
    for (const GenericFormat& f : formats) {
        // The overload with a check exists only on tables; on an editor, or with no check, only
        // the format is set and any check is dropped.
        if (table && f.check)
            table->SetVarFormat(f.index, f.format, f.check);
        else
            panel->SetVarFormat(f.index, f.format);
    }
}

// Masked records: the editor row and, on a table, the list column.
void ApplyMasks(TSNMPEditorPanel* panel, const std::vector<int>& masked)
{
    if (masked.empty()) return;
    for (int index : masked) panel->EditsPanel->SetRowPasswordChar(index, kMaskChar);
    auto* table = dynamic_cast<TSNMPListViewPanel*>(panel);
    if (!table) return;
    TListView* list = table->ListViewPanel->ListView;
    // Columns are built before ColumnVariables is read so the column-to-record map matches the
    // list; a record bound to several columns masks each of them, and a position past the list's
    // column count is skipped.
    table->Binder->BuildColumns();
    const std::vector<int> columns = table->Binder->ColumnVariables();
    for (int index : masked)
        for (std::size_t c = 0; c < columns.size(); ++c)
            if (columns[c] == index && int(c) < list->Columns()->Count())
                list->Columns()->Items(int(c))->SetPasswordChar(kMaskChar);
}

void ClearDoubleClick(TSNMPEditorPanel* panel)
{
    if (auto* table = dynamic_cast<TSNMPListViewPanel*>(panel)) table->ListViewPanel->ListView->OnDblClick = nullptr;
}

// The settings a table or an editor takes alike; pages take their own
// formats, masks, buttons and double click.
void ApplyPanelSettings(const GenericWindow& window, TSNMPEditorPanel* panel)
{
    TEditsPanel* rows = panel->EditsPanel;
    ApplyMasks(panel, window.masked);
    for (int index : window.mayStayEmpty)
        if (TWinControl* control = rows->Rows[std::size_t(index)].ValueCtrl) control->Tag = kMayStayEmptyTag;
    if (window.charset >= 0)
        for (int i = 0; i < rows->RowCount(); ++i)
            if (TWinControl* control = rows->Rows[std::size_t(i)].ValueCtrl) control->Font()->SetCharset(window.charset);
    // Either setting alone still calls SetEditWidth: a zero width keeps the current EditWidth and
    // a zero layout falls back to 2, one column.
    if (window.editWidth > 0 || window.editLayout > 0)
        rows->SetEditWidth(window.editWidth > 0 ? window.editWidth : rows->EditWidth,
                           window.editLayout > 0 ? window.editLayout : 2);
    auto* table = dynamic_cast<TSNMPListViewPanel*>(panel);
    if (window.editWidthGrowth != 0 && rows->RowCount() > 0) {
        // Measured from the first row's value control after any width set just above; with width
        // 120, growth 40 and scale 1.5 the new width is 180.
        const int width = rows->Rows[0].ValueCtrl->Width() + ScaledBy(window.editWidthGrowth);
        // A table's rows serve its Add and Edit dialogs: widen them where they
        // are, the list stays in the window.
        if (table)
            rows->SetEditWidth(width, window.editLayout > 0 ? window.editLayout : 2);
        else
            panel->SetEditWidth(width);
    }

    if (!table) return;
    TListView* list = table->ListViewPanel->ListView;
    if (window.charset >= 0) list->Font()->SetCharset(window.charset);
    // Only the window-level flag is honoured here; pages clear their own through ClearDoubleClick.
    if (window.clearDoubleClick) list->OnDblClick = nullptr;
}

TSNMPEditorPanel* BuildPanels(const GenericWindow& window, TConfigForm* form)
{
    // Editor and Table return their panel for OpenGenericWindow to finish; Pages adds every page
    // and returns null.
    switch (window.shape) {
    case GenericShape::Editor:
        return form->SetEditor(MakeBinder(window, form, window.table, window.itemType, window.keyCount));
    case GenericShape::Table:
        return form->SetListView(MakeBinder(window, form, window.table, window.itemType, window.keyCount),
                                 window.addVar, window.addText, window.delVar, window.delText);
    case GenericShape::Pages:
        form->SetPages();
        for (const GenericPage& page : window.pages) {
            QvSNMPRequest2Edits* binder = MakeBinder(window, form, page.table, page.itemType, page.keyCount);
            TSNMPEditorPanel* panel =
                page.shape == GenericShape::Table
                    ? form->AddListViewPage(page.caption, binder, page.addVar, page.addText, page.delVar,
                                            page.delText)
                    : form->AddEditorPage(page.caption, binder);
            ApplyFormats(panel, page.formats);
            ApplyMasks(panel, page.masked);
            if (page.clearDoubleClick) ClearDoubleClick(panel);
            // Stop is shown when either the window or the page asks for it.
            HideButtons(panel->BtnPanel, page.hiddenButtons, window.showStop || page.showStop);
        }
        return nullptr;
    }
    return nullptr;
}

// SNMPv1 becomes SNMPv2c while the window is open, and back after.
class VersionSwitch {
public:
    // Active only when asked and the current version is 0; at any other version nothing changes,
    // and the destructor restores 0 only when this object changed it, also while an exception
    // unwinds.
    explicit VersionSwitch(bool active) : FActive(active && DefaultSecurity.version == 0)
    {
        if (FActive) DefaultSecurity.version = 1;
    }
    ~VersionSwitch()
    {
        if (FActive) DefaultSecurity.version = 0;
    }

private:
    bool FActive;
};

}  // namespace

void OpenGenericWindow(const GenericWindow& window)
{
    // Stored before readFirst, so the title stays set even when readFirst refuses the command.
    App.WindowTitleText = window.title;
    if (window.readFirst) {
        try {
            window.readFirst();
        } catch (const Exception& e) {
            if (TStatusPanel* panel = App.StatusPanel0()) panel->SetText(e.Message);
            return;
        }
    }
    // Made after readFirst, so readFirst runs under the original version; it lives until the
    // function ends, so afterClose still runs under the switched one.
    VersionSwitch version(window.switchToV2c);
    {
        TConfigForm* form = new TConfigForm(Application);
        // The form is deleted on both paths; an exception while building or showing deletes it and
        // is rethrown, which skips afterClose.
        try {
            form->SetCaption(std::string(window.title) + AgentAddressText);
            if (TSNMPEditorPanel* panel = BuildPanels(window, form)) {
                ApplyFormats(panel, window.formats);
                ApplyPanelSettings(window, panel);
                HideButtons(panel->BtnPanel, window.hiddenButtons, window.showStop);
            }
            // Sizes are set after the panels are built so that Keep and GrownBy start from the
            // built size.
            form->SetWidth(SizeAfter(window.width, form->Width()));
            form->SetHeight(SizeAfter(window.height, form->Height()));
            // Assigned just before ShowModal, so the global refers to this form while it is shown.
            if (window.keepInConfigForm) ConfigForm = form;
            form->ShowModal();
        } catch (...) {
            delete form;
            throw;
        }
        delete form;
    }
    if (window.afterClose) window.afterClose();
}
