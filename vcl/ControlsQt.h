#pragma once
// Qt side of the controls, for the class library's own sources only.
#include <QWidget>

#include "vcl/Controls.h"
#include "vcl/GraphicsQt.h"

// The control that a widget (or one of its inner widgets) belongs to.
TControl* ControlOfWidget(const QObject* widget);
Qt::CursorShape ToQtCursor(TCursor cursor);
TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons = Qt::NoButton);

template <class W>
W* WidgetAs(const TControl* control) {
    return static_cast<W*>(control->Widget());
}
