#pragma once
// The new relay server dialog: an interface name and a DHCP server address
// written as a "valid" row through the relay table window's binder.
#include "shell/FeatureForm.h"

class TBOOTCtrlTableForm;
class TButton;
class TEdit;
class TLabel;
class TObject;

class TNewBootpCtrlForm : public TFeatureForm {
public:
    // Owned by the relay table window, whose binder it writes through.
    explicit TNewBootpCtrlForm(TComponent* AOwner);
    ~TNewBootpCtrlForm() override;

    void FormActivate(TObject* Sender);
    void DeleteBtnClick(TObject* Sender);
    void BitBtn1Click(TObject* Sender);

    // Servers one interface may have.
    static constexpr int MaxServers = 4;

    TLabel* Label1;
    TEdit* Edit1;
    TLabel* Label2;
    TEdit* Edit2;
    TButton* DeleteBtn;
    TButton* BitBtn1;

private:
    TBOOTCtrlTableForm* TableForm;
    int ServersOf(const std::string& interfaceName) const;
};

extern TNewBootpCtrlForm* NewBootpCtrlForm;
