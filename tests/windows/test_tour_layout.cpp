// What the menu tour's layout guard finds in a window: a text cut by its
// control's border or indent, and a button without room to the window's edge.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>

#include <functional>
#include <string>

#include "tour_layout.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// One window setup for the layout test: what labels failures and is passed as the check's where,
// and place puts controls on a fresh form.
struct LayoutCase {
    const char* what;
    std::function<void(TForm*)> place;
    const char* found;  // a part of the one finding, "" for none
};

// Creates the control with the form as owner and parent, then sets its bounds before its caption.
template <class T>
T* Placed(TForm* form, int left, int top, int width, int height, const std::string& caption) {
    auto* control = new T(form);
    control->SetParent(form);
    control->SetBounds(left, top, width, height);
    control->SetCaption(caption);
    return control;
}

// A count box as the table windows show it: sunken, sized to its digits.
TStaticText* CountBox(TForm* form, int left, int top) {
    // Starts at 1x1; the cases that switch auto size off show that auto size is what fits the box
    // to its digit.
    auto* count = Placed<TStaticText>(form, left, top, 1, 1, "2");
    count->SetBorderStyle(sbsSunken);
    count->SetCaption("2");
    return count;
}

TEST(TourLayout, FindsCutTextsAndButtonsAtTheEdge) {
    // Button cases on a 300x200 client with an 80x25 button: left 212 and top 167 end at 292 and
    // 192, leaving 8 px each way; left 220 ends at 300 for 0 px, left 218 leaves 2 px, and top 175
    // ends at 200 for a 0 px bottom margin.
    const LayoutCase cases[] = {
        {"a count box sized to its digit", [](TForm* f) { CountBox(f, 20, 20); }, ""},
        {"a count box whose label indents its digit past the room",
         [](TForm* f) { static_cast<QLabel*>(CountBox(f, 20, 20)->Widget())->setIndent(-1); }, "text \"2\""},
        {"a text lower than its sunken border lets it be",
         [](TForm* f) {
             auto* count = CountBox(f, 20, 20);
             count->SetAutoSize(false);
             // With auto size off, a height one pixel below the fitted height stays, leaving the
             // digit a pixel short.
             count->SetBounds(20, 20, 40, count->Height() - 1);
         },
         "text \"2\" high"},
        {"a framed text with the default indent, wide enough, as high as its text and border",
         [](TForm* f) {
             // With indent -1 the framed label is indented by half an x; the width leaves spare
             // room, the height is font height plus both frame lines, and the expected finding is
             // for height.
             auto* count = CountBox(f, 20, 20);
             auto* label = static_cast<QLabel*>(count->Widget());
             label->setIndent(-1);
             count->SetAutoSize(false);
             const QFontMetrics fm = label->fontMetrics();
             const int frame = 2 * label->frameWidth();
             count->SetBounds(20, 20, fm.horizontalAdvance("2") + fm.horizontalAdvance(u'x') + frame + 8,
                              fm.height() + frame);
         },
         "text \"2\" high"},
        {"a button 8 px from both edges", [](TForm* f) { Placed<TButton>(f, 212, 167, 80, 25, "Close"); }, ""},
        {"a button ending at the right edge",
         [](TForm* f) { Placed<TButton>(f, 220, 20, 80, 25, "Close"); }, "right edge: margin 0 px"},
        {"a button 2 px from the right edge",
         [](TForm* f) { Placed<TButton>(f, 218, 20, 80, 25, "Close"); }, "right edge: margin 2 px"},
        {"a button ending at the bottom edge",
         [](TForm* f) { Placed<TButton>(f, 20, 175, 80, 25, "Close"); }, "bottom edge: margin 0 px"},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new form for each case, so no control carries over to the next case.
        TForm form(nullptr);
        form.SetClientWidth(300);
        form.SetClientHeight(200);
        c.place(&form);
        form.Show();
        const tourlayout::Result result = tourlayout::CheckForm(&form, c.what);
        std::vector<std::string> found;
        for (const tourlayout::Finding& f : result.findings) found.push_back(f.what);
        // A non-empty part needs exactly one finding containing it, so any extra finding fails the
        // size check.
        if (*c.found) {
            EXPECT_THAT(found, Contains(HasSubstr(c.found)));
            EXPECT_EQ(found.size(), 1u);
        } else {
            EXPECT_THAT(found, IsEmpty());
        }
    }
}

}  // namespace
