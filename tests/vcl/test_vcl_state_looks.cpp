// What a control's look says about its state: a disabled control draws its
// text greyed whatever its font colour, and a list row looks chosen only
// when it is selected.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTreeWidget>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ink.h"
#include "test_support.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/GraphicsQt.h"
#include "vcl/StdCtrls.h"

namespace {

void SavePicture(const QImage& image, const char* name) {
    const char* buildDir = std::getenv("KVX_BUILD_DIR");
    std::string dir = std::string(buildDir ? buildDir : kvxtest::originalDir().c_str()) + "/screenshots";
    QDir().mkpath(QString::fromStdString(dir));
    image.save(QString::fromStdString(dir + "/" + name));
}

// The caption's area of a control in the form's picture, without its frame.
QRect TextArea(TForm& form, TControl* control) {
    QRect r(control->Widget()->mapTo(form.Widget(), QPoint(0, 0)), control->Widget()->size());
    return r.adjusted(3, 3, -3, -3);
}

struct ControlKind {
    const char* name;
    std::function<TControl*(TForm*)> make;
};

template <class T>
TControl* Captioned(TForm* form) {
    auto* c = new T(form);
    c->SetParent(form);
    c->SetCaption("Delete");
    return c;
}

}  // namespace

// A form with a font colour of its own, as every window has: each kind of
// control with a caption, once enabled and once disabled, side by side.
TEST(VclDisabledLook, DisabledControlsDrawTheirTextGreyedWhateverTheFontColour) {
    const ControlKind kinds[] = {
        {"button", Captioned<TButton>},
        {"label", Captioned<TLabel>},
        {"check box", Captioned<TCheckBox>},
        {"radio button", Captioned<TRadioButton>},
        {"static text", Captioned<TStaticText>},
    };
    for (TColor fontColour : {clWindowText, clNavy}) {
        TForm form(nullptr);
        form.SetBounds(0, 0, 260, 40 * int(std::size(kinds)) + 20);
        form.Font()->SetColor(fontColour);
        std::vector<std::pair<TControl*, TControl*>> pairs;
        int top = 10;
        for (const ControlKind& kind : kinds) {
            TControl* on = kind.make(&form);
            TControl* off = kind.make(&form);
            on->SetBounds(10, top, 90, 25);
            off->SetBounds(130, top, 90, 25);
            off->SetEnabled(false);
            pairs.emplace_back(on, off);
            top += 40;
        }
        form.Show();
        Application->ProcessMessages();
        const QImage image = form.Widget()->grab().toImage();
        if (fontColour == clWindowText) SavePicture(image, "vcl-disabled-controls.png");
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            SCOPED_TRACE(std::string(kinds[i].name) + ", font colour " + std::to_string(fontColour));
            const int enabledInk = DarkestInk(image, TextArea(form, pairs[i].first));
            const int disabledInk = DarkestInk(image, TextArea(form, pairs[i].second));
            EXPECT_LT(enabledInk, 80);
            // Greyed, yet still there to read.
            EXPECT_GT(disabledInk, enabledInk + 60);
            EXPECT_LT(disabledInk, 170);
        }
        // Enabled again, the control draws its font colour once more.
        pairs[0].second->SetEnabled(true);
        Application->ProcessMessages();
        const QImage again = form.Widget()->grab().toImage();
        EXPECT_LT(DarkestInk(again, TextArea(form, pairs[0].second)), 80);
    }
}

// ---- list rows ---------------------------------------------------------------------------

namespace {

struct ListRowsFixture : ::testing::Test {
    void SetUp() override {
        form.SetBounds(0, 0, 300, 200);
        list = new TListView(&form);
        list->SetParent(&form);
        list->SetBounds(10, 10, 280, 150);
        list->SetViewStyle(vsReport);
        list->SetRowSelect(true);
        list->SetHideSelection(false);
        for (const char* caption : {"Port", "State"}) {
            TListColumn* column = list->Columns()->Add();
            column->SetCaption(caption);
            column->SetWidth(100);
        }
        for (int i = 0; i < 4; ++i) {
            TListItem* item = list->Items()->Add();
            item->SetCaption(std::to_string(i + 1));
            item->SubItems()->Add("enabled");
        }
        form.Show();
        QApplication::setActiveWindow(form.Widget());
        Application->ProcessMessages();
    }
    QTreeWidget* Tree() { return static_cast<QTreeWidget*>(list->Widget()); }

    // The colour of a row where no text is: the right end of its first cell.
    std::string RowBackground(int row) {
        Application->ProcessMessages();
        const QImage image = Tree()->viewport()->grab().toImage();
        QRect cell = Tree()->visualItemRect(Tree()->topLevelItem(row));
        return image.pixelColor(QPoint(95, cell.center().y())).name().toStdString();
    }
    std::string Base() { return Tree()->palette().color(QPalette::Active, QPalette::Base).name().toStdString(); }
    std::string Highlight() {
        return Tree()->palette().color(QPalette::Active, QPalette::Highlight).name().toStdString();
    }

    TForm form{nullptr};
    TListView* list = nullptr;
};

}  // namespace

// Qt makes a row current when the list takes the focus or keeps it when
// the selection goes; neither may look like a chosen row.
TEST_F(ListRowsFixture, OnlyASelectedRowIsHighlighted) {
    struct Case {
        const char* how;
        std::function<void(ListRowsFixture&)> leaveNoSelection;
        int currentRow;
    };
    const Case cases[] = {
        {"the list takes the focus",
         [](ListRowsFixture& f) { f.Tree()->setFocus(Qt::TabFocusReason); }, 0},
        {"the selection is cleared",
         [](ListRowsFixture& f) {
             f.Tree()->setFocus(Qt::TabFocusReason);
             f.list->Items()->Item(2)->SetSelected(true);
             f.list->ClearSelection();
         },
         2},
        {"the row is deselected",
         [](ListRowsFixture& f) {
             f.Tree()->setFocus(Qt::TabFocusReason);
             f.list->Items()->Item(1)->SetSelected(true);
             f.list->Items()->Item(1)->SetSelected(false);
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        c.leaveNoSelection(*this);
        ASSERT_TRUE(Tree()->hasFocus());
        ASSERT_EQ(list->SelCount(), 0);
        ASSERT_EQ(Tree()->currentIndex().row(), c.currentRow);
        for (int row = 0; row < 4; ++row) EXPECT_EQ(RowBackground(row), Base()) << "row " << row;
    }
    // A selected row still shows as chosen, with or without the focus.
    list->Items()->Item(3)->SetSelected(true);
    EXPECT_EQ(RowBackground(3), Highlight());
    EXPECT_EQ(RowBackground(0), Base());
    SavePicture(form.Widget()->grab().toImage(), "vcl-list-selection.png");
}
