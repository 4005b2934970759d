#pragma once
// The generic configuration window: an editor, a table, or tab pages each
// holding an editor or a table, built from the variable lists of the
// binders it is given. It reads the shown binder once it is shown (a
// refresh message posted by the constructor), reads a page whenever its tab
// is chosen, and deletes its binders when it closes.
#include <cstdint>
#include <string>

#include "vcl/Forms.h"

class QvSNMPRequest2Edits;
class TList;
class TPageControl;
class TTabSheet;
class TSNMPEditorPanel;
class TSNMPListViewPanel;

constexpr UINT WM_CONFIGFORM_REFRESH = WM_APP + 1234;

class TConfigForm : public TForm {
public:
    explicit TConfigForm(TComponent* AOwner);
    ~TConfigForm() override;

    // Each shaping call throws "Can not change Type of a Config Form!" on a
    // window that has its shape already.
    TSNMPEditorPanel* SetEditor(QvSNMPRequest2Edits* binder);
    // addText/delText none (nullptr or ""): no Add/Delete button.
    TSNMPListViewPanel* SetListView(QvSNMPRequest2Edits* binder, int addVar, const char* addText, int delVar,
                                    const char* delText);
    void SetPages();
    TSNMPEditorPanel* AddEditorPage(const std::string& caption, QvSNMPRequest2Edits* binder);
    TSNMPListViewPanel* AddListViewPage(const std::string& caption, QvSNMPRequest2Edits* binder, int addVar,
                                        const char* addText, int delVar, const char* delText);

    // Stops, awaits and deletes every binder; leaves the action unchanged.
    void FormClose(TObject* Sender, TCloseAction& Action);
    void Dispatch(TMessage& message) override;
    // Reads the binder of the shown editor, table or page.
    void RefreshCurrent(TObject* Sender = nullptr);

    TSNMPEditorPanel* CreateEditorPanel(TForm* form, TWinControl* parent, QvSNMPRequest2Edits* binder);
    TSNMPListViewPanel* CreateListViewPanel(TForm* form, TWinControl* parent, QvSNMPRequest2Edits* binder,
                                            int addVar, const char* addText, int delVar, const char* delText);

    // 0 none, 1 editor, 2 table, 3 pages.
    std::uint8_t FormType = 0;
    // The binders, owned; page k (tag k) uses entry k.
    TList* RequestList = nullptr;
    TPageControl* PageControl = nullptr;

private:
    void RefuseReshape() const;
    // The binder that RefreshCurrent reads, nullptr when none.
    QvSNMPRequest2Edits* CurrentBinder() const;
    void PageChanged(TObject* Sender);
    void GrowClientTo(const TControl* control);
    void DeleteBinders();
    void FitPage(TControl* frame, TTabSheet* sheet);
};

// Set by some menu handlers to the window they open; never cleared.
extern TConfigForm* ConfigForm;
