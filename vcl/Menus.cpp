/*
 * Each menu item is backed by a QAction whose separator flag, text, visibility, enabled and
 * checked state are copied from the item's fields by SyncAction after every setter. Sub-items are
 * kept in order in FItems, and their actions are copied into three places: the item's own QMenu
 * (created on first use), and every view widget attached with AttachView, such as a menu bar.
 * Insert and Remove keep the vector, the QMenu and the views in step. A TMenu owns a root item
 * whose sub-items are the top-level entries. A popup menu shows that root's QMenu. Choosing an
 * action runs Click, which calls OnClick through TControl::RunHandler.
 */
#include "vcl/Menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

#include "vcl/Controls.h"
#include "vcl/Forms.h"
#include "vcl/SysUtils.h"

// ---- TMenuItem -------------------------------------------------------------------

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner), FAction(new QAction) {
    // The action can still trigger while the item is being torn down, so IsDestroying stops Click
    // from running then.
    QObject::connect(FAction, &QAction::triggered, [this] {
        if (!IsDestroying()) Click();
    });
}

TMenuItem::~TMenuItem() {
    // Each sub-item's destructor calls this item's Remove, so deleting the last element shrinks
    // FItems and the loop ends once it is empty. Only then does this item unlink from its own
    // parent and free its Qt objects.
    BeginDestroy();
    while (!FItems.empty()) delete FItems.back();
    if (FParent) FParent->Remove(this);
    delete FSubMenu;
    delete FAction;
}

void TMenuItem::SetCaption(const std::string& caption) {
    FCaption = caption;
    SyncAction();
}

void TMenuItem::SetVisible(bool visible) {
    FVisible = visible;
    SyncAction();
}

void TMenuItem::SetEnabled(bool enabled) {
    FEnabled = enabled;
    SyncAction();
}

void TMenuItem::SetChecked(bool checked) {
    FChecked = checked;
    SyncAction();
}

void TMenuItem::SyncAction() {
    FAction->setSeparator(IsLine());
    // A style draws a separator's text beside its line: a line has none.
    FAction->setText(IsLine() ? QString() : QString::fromStdString(FCaption));
    FAction->setVisible(FVisible);
    FAction->setEnabled(FEnabled);
    // Only a checked item is made checkable, so an unchecked item never reserves a check mark.
    FAction->setCheckable(FChecked);
    FAction->setChecked(FChecked);
}

TMenuItem* TMenuItem::Items(int index) const {
    if (index < 0 || index >= Count())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    return FItems[size_t(index)];
}

int TMenuItem::MenuIndex() const { return FParent ? FParent->IndexOf(this) : -1; }

int TMenuItem::IndexOf(const TMenuItem* item) const {
    auto it = std::find(FItems.begin(), FItems.end(), item);
    return it == FItems.end() ? -1 : int(it - FItems.begin());
}

QMenu* TMenuItem::SubMenu() {
    // The QMenu is built lazily from the sub-items present at that moment. setMenu makes this
    // item's action open it.
    if (!FSubMenu) {
        FSubMenu = new QMenu;
        for (TMenuItem* item : FItems) FSubMenu->addAction(item->FAction);
        FAction->setMenu(FSubMenu);
    }
    return FSubMenu;
}

void TMenuItem::Insert(int index, TMenuItem* item) {
    if (!item) return;
    // An item that already has a parent is rejected rather than moved; Remove it first.
    if (item->FParent) throw EInvalidOperation("Menu inserted twice");
    // Clamping: on a 3-item list, Insert(-5, x) puts x first and Insert(99, x) appends at index 3.
    // before is the action now at that slot, or null to append.
    index = std::clamp(index, 0, Count());
    QAction* before = index < Count() ? FItems[size_t(index)]->FAction : nullptr;
    FItems.insert(FItems.begin() + index, item);
    item->FParent = this;
    // SubMenu() creates the QMenu if needed, so every insert leaves this item with a submenu.
    SubMenu()->insertAction(before, item->FAction);
    for (QWidget* view : FViews) view->insertAction(before, item->FAction);
}

void TMenuItem::Remove(TMenuItem* item) {
    auto it = std::find(FItems.begin(), FItems.end(), item);
    // Removing an item that is not in this list does nothing.
    if (it == FItems.end()) return;
    FItems.erase(it);
    item->FParent = nullptr;
    if (FSubMenu) FSubMenu->removeAction(item->FAction);
    for (QWidget* view : FViews) view->removeAction(item->FAction);
}

void TMenuItem::Clear() {
    while (!FItems.empty()) delete FItems.back();
}

TMenuItem* TMenuItem::Find(const std::string& caption) const {
    auto plain = [](const std::string& s) {
        std::string out;
        for (size_t i = 0; i < s.size(); ++i) {
            // An '&' is dropped when another character other than '&' follows it. So "&Open"
            // becomes "Open", "A&&B" becomes "A&B", and a trailing '&' stays.
            if (s[i] == '&' && i + 1 < s.size() && s[i + 1] != '&') continue;
            out += s[i];
        }
        return out;
    };
    for (TMenuItem* item : FItems)
        if (SameText(plain(item->FCaption), plain(caption))) return item;
    return nullptr;
}

void TMenuItem::Click() {
    // A disabled item ignores clicks from code as well as from the menu.
    if (!FEnabled) return;
    TControl::RunHandler([this] {
        if (OnClick) OnClick(this);
    });
}

void TMenuItem::AttachView(QWidget* view) {
    // Attaching the same widget twice is a no-op, so its actions are not added twice.
    if (std::find(FViews.begin(), FViews.end(), view) != FViews.end()) return;
    FViews.push_back(view);
    for (TMenuItem* item : FItems) view->addAction(item->FAction);
}

void TMenuItem::DetachView(QWidget* view) {
    if (std::find(FViews.begin(), FViews.end(), view) == FViews.end()) return;
    std::erase(FViews, view);
    for (TMenuItem* item : FItems) view->removeAction(item->FAction);
}

// ---- menus -------------------------------------------------------------------------

TMenu::TMenu(TComponent* AOwner) : TComponent(AOwner), FItems(new TMenuItem(this)) {}

TMainMenu::TMainMenu(TComponent* AOwner) : TMenu(AOwner) {
    // The new menu is given only to a form owner that has no menu yet.
    if (auto* form = dynamic_cast<TForm*>(AOwner); form && !form->Menu()) form->SetMenu(this);
}

TPopupMenu::TPopupMenu(TComponent* AOwner) : TMenu(AOwner) {}

void TPopupMenu::Popup(int X, int Y) {
    // OnPopup runs before the menu opens, so a handler can still change the items. popup then
    // returns without waiting for a choice.
    TControl::RunHandler([this] {
        if (OnPopup) OnPopup(this);
    });
    Items()->SubMenu()->popup(QPoint(X, Y));
}
