#pragma once
// A dialog's fields one under the other: each a label at the left and its
// control beside it, a row apart.
#include <string>

#include "vcl/StdCtrls.h"

class LabelledRows {
public:
    LabelledRows(TWinControl* parent, int top, int labelLeft, int labelWidth, int controlLeft, int controlWidth,
                 int step = 28)
        : parent_(parent), top_(top), labelLeft_(labelLeft), labelWidth_(labelWidth), controlLeft_(controlLeft),
          controlWidth_(controlWidth), step_(step) {}

    // The next row: makes `control` (owned by the parent) and returns its label.
    template <class Control>
    TLabel* Add(const char* labelName, const std::string& caption, Control*& control, const char* name) {
        auto* label = new TLabel(parent_);
        label->SetParent(parent_);
        label->SetName(labelName);
        label->SetBounds(labelLeft_, top_ + 4, labelWidth_, 13);
        label->SetCaption(caption);
        control = new Control(parent_);
        control->SetParent(parent_);
        control->SetName(name);
        control->SetBounds(controlLeft_, top_, controlWidth_, 21);
        top_ += step_;
        return label;
    }

    // Where the next row would go: below the last one.
    int Top() const { return top_; }

private:
    TWinControl* parent_;
    int top_, labelLeft_, labelWidth_, controlLeft_, controlWidth_, step_;
};
