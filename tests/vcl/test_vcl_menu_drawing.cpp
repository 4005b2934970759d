// How menus look: a separator is a plain line, a disabled item is greyed,
// in the menu bar as in a dropped-down menu.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>

#include "ink.h"

#include "vcl/Forms.h"
#include "vcl/Menus.h"

namespace {

// Makes an item owned by the form, sets its caption and enabled state before adding it under the
// parent, and returns it so the test can find its action later.
TMenuItem* NewItem(TForm& form, TMenuItem* parent, const char* caption, bool enabled = true)
{
    auto* item = new TMenuItem(&form);
    item->SetCaption(caption);
    item->SetEnabled(enabled);
    parent->Add(item);
    return item;
}

TEST(VclMenuDrawing, DisabledTopLevelItemsAreGreyedWithOrWithoutSubItems)
{
    TForm form(nullptr);
    auto* menu = new TMainMenu(&form);
    TMenuItem* on = NewItem(form, menu->Items(), "Open");
    NewItem(form, on, "Sub");
    // A disabled item with a sub-item, beside "Help", which is disabled with none.
    TMenuItem* off = NewItem(form, menu->Items(), "SNMP v3", false);
    NewItem(form, off, "Sub");
    TMenuItem* plainOff = NewItem(form, menu->Items(), "Help", false);
    // Disabled after its sub-items came, as the program does at start-up.
    TMenuItem* lateOff = NewItem(form, menu->Items(), "Late");
    NewItem(form, lateOff, "Sub");
    lateOff->SetEnabled(false);
    form.Show();
    Application->ProcessMessages();

    // The bar is looked up among the form widget's children; without one, the test stops here.
    auto* bar = form.Widget()->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    const QImage image = bar->grab().toImage();
    // The enabled caption sets the baseline: below 80 is dark text, and each disabled item must be
    // at least 60 lighter, e.g. 40 against more than 100.
    const int enabledInk = DarkestInk(image, bar->actionGeometry(on->Action()));
    EXPECT_LT(enabledInk, 80);
    for (TMenuItem* item : {off, plainOff, lateOff})
        EXPECT_GT(DarkestInk(image, bar->actionGeometry(item->Action())), enabledInk + 60) << item->Caption();
}

TEST(VclMenuDrawing, ASeparatorIsAPlainLineWithoutItsDash)
{
    TForm form(nullptr);
    auto* menu = new TMainMenu(&form);
    TMenuItem* file = NewItem(form, menu->Items(), "File");
    TMenuItem* first = NewItem(form, file, "Save");
    TMenuItem* line = NewItem(form, file, "-");
    TMenuItem* greyed = NewItem(form, file, "Exit", false);
    EXPECT_EQ(line->Caption(), "-");  // the caption stays as given
    QMenu* drop = file->SubMenu();
    // The drop-down is shown and events are processed before the grab, so its items are drawn in
    // the picture.
    drop->show();
    Application->ProcessMessages();
    const QImage image = drop->grab().toImage();
    const int textInk = DarkestInk(image, drop->actionGeometry(first->Action()));
    EXPECT_LT(textInk, 80);
    // A separator row lighter than the text by over 60 means no dark dash was drawn.
    EXPECT_GT(DarkestInk(image, drop->actionGeometry(line->Action())), textInk + 60);
    EXPECT_GT(DarkestInk(image, drop->actionGeometry(greyed->Action())), textInk + 60);
    drop->hide();
}

}  // namespace
