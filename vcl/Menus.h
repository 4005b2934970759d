#pragma once
// Main menus, popup menus and their items.
#include <memory>
#include <string>
#include <vector>

#include "vcl/Classes.h"

class QAction;
class QMenu;
class QWidget;
class TForm;

// One menu entry; an item with items of its own is a submenu. The caption
// is kept exactly as given ("-" makes a separator; "&" marks the access key).
class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* AOwner);
    ~TMenuItem() override;

    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& caption);
    bool IsLine() const { return FCaption == "-"; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool visible);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool enabled);
    bool Checked() const { return FChecked; }
    void SetChecked(bool checked);
    const std::string& Hint() const { return FHint; }
    void SetHint(const std::string& hint) { FHint = hint; }

    // Sub-items. Items(i) raises EListError for a bad index.
    int Count() const { return int(FItems.size()); }
    TMenuItem* Items(int index) const;
    TMenuItem* operator[](int index) const { return Items(index); }
    TMenuItem* Parent() const { return FParent; }
    int MenuIndex() const;
    void Add(TMenuItem* item) { Insert(Count(), item); }
    void Insert(int index, TMenuItem* item);
    void Remove(TMenuItem* item);
    void Delete(int index) { Remove(Items(index)); }
    // Destroys every sub-item.
    void Clear();
    int IndexOf(const TMenuItem* item) const;
    // The sub-item with this caption (access-key marks ignored), or nullptr.
    TMenuItem* Find(const std::string& caption) const;

    // Runs OnClick as a choice of the item would.
    virtual void Click();
    TNotifyEvent OnClick;

    // Qt side, for the class library.
    QAction* Action() const { return FAction; }
    QMenu* SubMenu();
    // Widgets (a menu bar) that show this item's sub-items besides its submenu.
    void AttachView(QWidget* view);
    void DetachView(QWidget* view);

private:
    void SyncAction();
    std::string FCaption;
    std::string FHint;
    bool FVisible = true;
    bool FEnabled = true;
    bool FChecked = false;
    TMenuItem* FParent = nullptr;
    std::vector<TMenuItem*> FItems;
    QAction* FAction = nullptr;
    QMenu* FSubMenu = nullptr;
    std::vector<QWidget*> FViews;
};

// Base of the two menus: a root item holding the top-level items.
class TMenu : public TComponent {
public:
    explicit TMenu(TComponent* AOwner);
    TMenuItem* Items() const { return FItems; }

private:
    TMenuItem* FItems;
};

// The menu bar of a form. Created with a form as owner, it becomes that
// form's Menu unless the form has one already.
class TMainMenu : public TMenu {
public:
    explicit TMainMenu(TComponent* AOwner);
};

// A menu shown at a point; PopupComponent is the control it was opened on.
class TPopupMenu : public TMenu {
public:
    explicit TPopupMenu(TComponent* AOwner);
    // Shows the menu at screen coordinates and returns at once.
    virtual void Popup(int X, int Y);
    TComponent* PopupComponent = nullptr;
    TNotifyEvent OnPopup;
};
