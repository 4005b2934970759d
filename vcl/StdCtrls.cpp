/*
 * Standard controls are implemented here: labels, static text, edits, memos, combo boxes, check
 * boxes, radio buttons, buttons and group boxes. Each is built on a Qt widget that is handed to
 * its base constructor and reached through WidgetAs. Setters store their field and push the value
 * to the widget. Caption, font and colour changes reach the widget through the overridden
 * TextChanged, ApplyFont and ApplyColor hooks. Setting a widget from code can emit signals that
 * look like user input, so FSyncing flags or QSignalBlocker keep the handlers quiet then. Helper
 * classes add three things: a paste-aware length limit, memo lines read straight from the widget's
 * text, and a drop-down notification.
 */
#include "vcl/StdCtrls.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStringList>

#include "vcl/ControlsQt.h"
#include "vcl/Forms.h"
#include "vcl/SysUtils.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// taLeftJustify and any value not listed fall back to left alignment.
Qt::Alignment HorizontalAlignment(TAlignment a) {
    switch (a) {
    case taRightJustify: return Qt::AlignRight;
    case taCenter: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}

// The size of a text in a font; a text of several lines takes one line each.
QSize TextExtent(const TFont& font, const std::string& text) {
    QFontMetrics fm(ToQFont(font));
    // Splitting always yields at least one line, so empty text still measures one line high and 0
    // wide. Example: "ab\ncdef" is as wide as "cdef" and two line heights tall.
    QStringList lines = Q(text).split('\n');
    int width = 0;
    for (const QString& line : lines) width = std::max(width, fm.horizontalAdvance(line));
    return {width, fm.height() * int(lines.size())};
}

// A line edit whose length limit holds for typing and pasting only, so a
// longer text set from code stays whole (input checks test such texts).
class LimitedLineEdit : public QLineEdit {
public:
    int Limit = 0;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        // A Limit of 0 means no limit, and a read-only edit takes the default path untouched.
        if (Limit > 0 && !isReadOnly()) {
            // Selected text counts as free room because typing or pasting replaces it. With limit
            // 10 and 8 characters of which 3 are selected, room is 5.
            int room = Limit - (int(text().size()) - int(selectedText().size()));
            if (e->matches(QKeySequence::Paste)) {
                QString clip = QGuiApplication::clipboard()->text();
                // Line breaks are stripped because a line edit holds one line. The clip is cut to
                // the room left, nothing is pasted when room is 0 or less, and the default paste
                // never runs.
                clip.remove('\r').remove('\n');
                if (room > 0) insert(clip.left(room));
                return;
            }
            QString typed = e->text();
            // Only printable keys that would overflow are swallowed, so Backspace, arrows and
            // shortcuts still reach the edit.
            if (!typed.isEmpty() && typed[0].isPrint() && room < typed.size()) return;
        }
        QLineEdit::keyPressEvent(e);
    }
};

// Memo lines are the widget's paragraphs; no copy is kept.
class TMemoLines : public TStrings {
public:
    explicit TMemoLines(QPlainTextEdit* edit) : FEdit(edit) {}

    // Every call re-reads and re-splits the whole widget text; no line list is cached.
    int Count() const override { return int(Split().size()); }
    std::string Strings(int index) const override {
        QStringList lines = Split();
        Check(index, lines.size());
        return lines[index].toStdString();
    }
    void SetStrings(int index, const std::string& text) override {
        QStringList lines = Split();
        Check(index, lines.size());
        lines[index] = Q(text);
        Store(lines);
    }
    // Objects are not stored, so after the index check this always yields nullptr and SetObjects
    // discards its argument.
    TObject* Objects(int index) const override {
        Check(index, Count());
        return nullptr;
    }
    void SetObjects(int index, TObject*) override { Check(index, Count()); }
    void Insert(int index, const std::string& text) override {
        QStringList lines = Split();
        // An index equal to the line count is accepted as an append; any other out-of-range index
        // reaches Check and throws.
        if (index < 0 || index > lines.size()) Check(index, lines.size());
        // The direct append is used only when the text has no trailing newline, since
        // appendPlainText starts a new paragraph after the last one.
        if (index == lines.size() && !FEdit->toPlainText().endsWith('\n')) {
            FEdit->appendPlainText(Q(text));  // keeps the view at the newest line
        } else {
            lines.insert(index, Q(text));
            Store(lines);
        }
        Changed();
    }
    void Delete(int index) override {
        QStringList lines = Split();
        Check(index, lines.size());
        lines.removeAt(index);
        Store(lines);
    }
    void Clear() override {
        FEdit->clear();
        Changed();
    }

private:
    static void Check(int index, qsizetype count) {
        if (index < 0 || index >= count) throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    }
    // Empty text counts as zero lines, not one. A single trailing newline is dropped, so "a\nb\n"
    // gives two lines and "a\n\n" gives "a" and "".
    QStringList Split() const {
        QString text = FEdit->toPlainText();
        if (text.isEmpty()) return {};
        if (text.endsWith('\n')) text.chop(1);
        return text.split('\n');
    }
    void Store(const QStringList& lines) {
        // The whole document is replaced, so each edit through these lines rewrites all the text.
        FEdit->setPlainText(lines.join('\n'));
        Changed();
    }

    QPlainTextEdit* FEdit;
};

class DropDownCombo : public QComboBox {
public:
    explicit DropDownCombo(TComboBox* owner) : FOwner(owner) {}

protected:
    void showPopup() override {
        // OnDropDown fires before the list opens, so a handler can still fill Items.
        FOwner->Fire(FOwner->OnDropDown, FOwner);
        QComboBox::showPopup();
    }

private:
    TComboBox* FOwner;
};

void SetBaseColor(QWidget* w, TColor color) {
    QPalette pal = w->palette();
    // The Base role is the background Qt paints behind text-entry areas, which is what Color means
    // for these controls.
    pal.setColor(QPalette::Base, ToQColor(color));
    w->setPalette(pal);
}

}  // namespace

// ---- TControlStrings ------------------------------------------------------------

void TControlStrings::Changed() {
    // The hook runs only while Updating() is false; the string list's own Changed runs either way.
    if (!Updating() && FChangedHook) FChangedHook();
    TStringList::Changed();
}

// ---- TLabel -------------------------------------------------------------------------

TLabel::TLabel(TComponent* AOwner) : TControl(AOwner, new QLabel) {
    // Plain text keeps markup-like captions shown literally.
    WidgetAs<QLabel>(this)->setTextFormat(Qt::PlainText);
    PushAlignment();
    AdjustSize();
}

void TLabel::SetAutoSize(bool autoSize) {
    FAutoSize = autoSize;
    AdjustSize();
}

void TLabel::SetAlignment(TAlignment alignment) {
    FAlignment = alignment;
    PushAlignment();
}

void TLabel::SetLayout(TTextLayout layout) {
    FLayout = layout;
    PushAlignment();
}

void TLabel::SetWordWrap(bool wordWrap) {
    FWordWrap = wordWrap;
    WidgetAs<QLabel>(this)->setWordWrap(wordWrap);
    AdjustSize();
}

void TLabel::SetTransparent(bool transparent) {
    FTransparent = transparent;
    ApplyColor();
}

void TLabel::PushAlignment() {
    // tlCenter and tlBottom map to their vertical flags; any other layout aligns to the top.
    Qt::Alignment v = FLayout == tlCenter ? Qt::AlignVCenter : FLayout == tlBottom ? Qt::AlignBottom : Qt::AlignTop;
    WidgetAs<QLabel>(this)->setAlignment(HorizontalAlignment(FAlignment) | v);
}

void TLabel::TextChanged() {
    WidgetAs<QLabel>(this)->setText(Q(FText));
    AdjustSize();
}

void TLabel::ApplyFont() {
    TControl::ApplyFont();
    AdjustSize();
}

void TLabel::ApplyColor() {
    TControl::ApplyColor();
    // The background is filled only when the label is neither transparent nor following its
    // parent's colour.
    Widget()->setAutoFillBackground(!FTransparent && !ParentColor());
}

void TLabel::AdjustSize() {
    // Without AutoSize or a font the bounds are left as they are.
    if (!FAutoSize || !Font()) return;
    QSize size = TextExtent(*Font(), FText);
    if (FWordWrap) {
        QFontMetrics fm(ToQFont(*Font()));
        int w = std::max(Width(), 1);
        // With WordWrap the width is kept (at least 1), and the height is what the text needs when
        // wrapped to it. The 100000 bound is only tall enough not to clip.
        size = {w, fm.boundingRect(QRect(0, 0, w, 100000), Qt::TextWordWrap, Q(FText)).height()};
    }
    // An unwrapped right-justified label keeps its right edge: left 10, width 100, new width 60
    // gives left 50.
    int left = FAlignment == taRightJustify && !FWordWrap ? Left() + Width() - size.width() : Left();
    SetBounds(left, Top(), size.width(), size.height());
}

// ---- TStaticText -------------------------------------------------------------------

TStaticText::TStaticText(TComponent* AOwner) : TWinControl(AOwner, new QLabel) {
    auto* label = WidgetAs<QLabel>(this);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The text starts at the border's inner edge: a framed QLabel would
    // otherwise indent it by half an "x" from the left and from the top,
    // past the size AdjustSize gives it.
    label->setIndent(0);
    // Margin and indent at zero keep the text origin at the frame's inner edge, matching the size
    // computed in AdjustSize.
    label->setMargin(0);
    AdjustSize();
}

void TStaticText::SetAutoSize(bool autoSize) {
    FAutoSize = autoSize;
    AdjustSize();
}

void TStaticText::SetAlignment(TAlignment alignment) {
    FAlignment = alignment;
    WidgetAs<QLabel>(this)->setAlignment(HorizontalAlignment(alignment) | Qt::AlignTop);
}

void TStaticText::SetBorderStyle(TStaticBorderStyle style) {
    FBorderStyle = style;
    auto* label = WidgetAs<QLabel>(this);
    switch (style) {
    case sbsSunken: label->setFrameStyle(QFrame::Panel | QFrame::Sunken); break;
    case sbsSingle: label->setFrameStyle(QFrame::Box | QFrame::Plain); break;
    default: label->setFrameStyle(QFrame::NoFrame); break;
    }
    // A line width of 1 keeps the frame thin for both framed styles; for NoFrame it has no effect.
    label->setLineWidth(1);
    AdjustSize();
}

// Both sides of the border the style draws.
int TStaticText::FrameWidth() const { return 2 * WidgetAs<QLabel>(this)->frameWidth(); }

void TStaticText::TextChanged() {
    WidgetAs<QLabel>(this)->setText(Q(FText));
    AdjustSize();
}

void TStaticText::ApplyFont() {
    TWinControl::ApplyFont();
    AdjustSize();
}

void TStaticText::AdjustSize() {
    if (!FAutoSize || !Font()) return;
    QSize size = TextExtent(*Font(), FText);
    // The border is added on both axes so the text extent fits inside the frame.
    SetBounds(Left(), Top(), size.width() + FrameWidth(), size.height() + FrameHeight());
}

// ---- TCustomEdit / TEdit / TMemo -------------------------------------------------------

TCustomEdit::TCustomEdit(TComponent* AOwner, QWidget* widget) : TWinControl(AOwner, widget) {
    SetTabStop(true);
    SetColor(clWindow);
    SetBounds(0, 0, 121, 21);
}

// Negative lengths clamp to 0, which means no limit.
void TCustomEdit::SetMaxLength(int maxLength) { FMaxLength = std::max(0, maxLength); }

void TCustomEdit::Change() { Fire(OnChange, this); }

void TCustomEdit::ApplyColor() {
    TWinControl::ApplyColor();
    SetBaseColor(Widget(), Color());
    // The field's colour comes from the palette's Base role set just above, so the widget does not
    // also fill its background itself.
    Widget()->setAutoFillBackground(false);
}

TEdit::TEdit(TComponent* AOwner) : TCustomEdit(AOwner, new LimitedLineEdit) {
    auto* edit = WidgetAs<QLineEdit>(this);
    // textChanged fires for code changes as well as typing, so SetText also raises OnChange.
    QObject::connect(edit, &QLineEdit::textChanged, edit, [this] { Change(); });
}

std::string TEdit::Text() const { return WidgetAs<QLineEdit>(this)->text().toStdString(); }

void TEdit::SetText(const std::string& text) {
    // Setting the current text again is skipped, so it raises no OnChange.
    if (text == Text()) return;
    WidgetAs<QLineEdit>(this)->setText(Q(text));
}

void TEdit::SetMaxLength(int maxLength) {
    TCustomEdit::SetMaxLength(maxLength);
    // The cast holds because the TEdit constructor always creates a LimitedLineEdit.
    static_cast<LimitedLineEdit*>(Widget())->Limit = FMaxLength;
}

void TEdit::SetReadOnly(bool readOnly) {
    FReadOnly = readOnly;
    WidgetAs<QLineEdit>(this)->setReadOnly(readOnly);
}

void TEdit::SelectAll() { WidgetAs<QLineEdit>(this)->selectAll(); }

void TEdit::SetPasswordChar(char ch) {
    FPasswordChar = ch;
    // Any nonzero character switches to password echo; the widget shows its own mask character,
    // not ch.
    WidgetAs<QLineEdit>(this)->setEchoMode(ch ? QLineEdit::Password : QLineEdit::Normal);
}

TMemo::TMemo(TComponent* AOwner) : TCustomEdit(AOwner, new QPlainTextEdit) {
    auto* edit = WidgetAs<QPlainTextEdit>(this);
    FLines = std::make_unique<TMemoLines>(edit);
    // Tab moves focus instead of inserting a tab character.
    edit->setTabChangesFocus(true);
    SetScrollBars(ssNone);
    SetBounds(0, 0, 185, 89);
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [this] { Change(); });
    // A QPlainTextEdit receives mouse input on its viewport child, so that child is hooked as
    // well.
    HookWidget(edit->viewport());
}

TMemo::~TMemo() {
    // The lines object holds a raw pointer to the edit, so it is dropped here while the widget
    // still exists.
    BeginDestroy();
    FLines.reset();
}

std::string TMemo::Text() const {
    std::string text = WidgetAs<QPlainTextEdit>(this)->toPlainText().toStdString();
    std::string out;
    // The widget stores bare "\n"; Text returns CRLF, so "a\nb" becomes "a\r\nb".
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

void TMemo::SetText(const std::string& text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        // CR and CRLF both become "\n" and a lone LF stays, so "a\r\nb\rc" becomes "a\nb\nc".
        if (text[i] == '\r') {
            plain += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            plain += text[i];
        }
    }
    auto* edit = WidgetAs<QPlainTextEdit>(this);
    // Unchanged text is not reset, which avoids a spurious OnChange and keeps the cursor.
    if (edit->toPlainText().toStdString() == plain) return;
    edit->setPlainText(Q(plain));
}

void TMemo::SetReadOnly(bool readOnly) {
    FReadOnly = readOnly;
    WidgetAs<QPlainTextEdit>(this)->setReadOnly(readOnly);
}

void TMemo::SelectAll() { WidgetAs<QPlainTextEdit>(this)->selectAll(); }

void TMemo::SetScrollBars(TScrollStyle style) {
    FScrollBars = style;
    auto* edit = WidgetAs<QPlainTextEdit>(this);
    edit->setHorizontalScrollBarPolicy(style == ssHorizontal || style == ssBoth ? Qt::ScrollBarAlwaysOn
                                                                                 : Qt::ScrollBarAlwaysOff);
    edit->setVerticalScrollBarPolicy(style == ssVertical || style == ssBoth ? Qt::ScrollBarAlwaysOn
                                                                             : Qt::ScrollBarAlwaysOff);
}

void TMemo::SetWordWrap(bool wordWrap) {
    FWordWrap = wordWrap;
    WidgetAs<QPlainTextEdit>(this)->setLineWrapMode(wordWrap ? QPlainTextEdit::WidgetWidth
                                                             : QPlainTextEdit::NoWrap);
}

// ---- TComboBox --------------------------------------------------------------------------

TComboBox::TComboBox(TComponent* AOwner)
    : TWinControl(AOwner, new DropDownCombo(this)),
      FItems(std::make_unique<TControlStrings>([this] { ItemsChanged(); })) {
    auto* combo = WidgetAs<QComboBox>(this);
    ClicksFromMouse = false;
    SetTabStop(true);
    SetColor(clWindow);
    SetBounds(0, 0, 145, 21);
    combo->setMaxVisibleItems(FDropDownCount);
    QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [this] {
        // Code that changes the index sets FSyncing, so only user choices raise Click and
        // OnChange.
        if (FSyncing) return;
        Click();
        Fire(OnChange, this);
    });
    SetStyle(csDropDown);
}

TComboBox::~TComboBox() {
    BeginDestroy();
    FItems.reset();
}

void TComboBox::SetStyle(TComboBoxStyle style) {
    auto* combo = WidgetAs<QComboBox>(this);
    bool editable = style != csDropDownList;
    // A fresh QComboBox is not editable, so the constructor's csDropDown call still proceeds even
    // if FStyle already holds csDropDown.
    bool changed = style != FStyle || editable != combo->isEditable();
    FStyle = style;
    if (!changed) return;
    // Switching editability can move the current index, and that must not look like a user choice.
    FSyncing = true;
    combo->setEditable(editable);
    FSyncing = false;
    if (editable) {
        // setEditable(true) can supply a new line edit, so the hook, length limit and textEdited
        // handler are set up on it each time.
        QLineEdit* line = combo->lineEdit();
        combo->setInsertPolicy(QComboBox::NoInsert);
        // With no insert policy and no completer, typing neither adds items nor auto-completes.
        combo->setCompleter(nullptr);
        HookWidget(line);
        SetMaxLength(FMaxLength);
        QObject::connect(line, &QLineEdit::textEdited, line, [this, line](const QString& text) {
            // ShowEditText rewrites the edit text, which moves the cursor. The position is saved
            // and restored so typing continues where it was. textEdited fires only for user edits.
            const int cursor = line->cursorPosition();
            ShowEditText(text.toStdString());
            line->setCursorPosition(cursor);
            Fire(OnChange, this);
        });
    }
}

int TComboBox::ItemIndex() const { return WidgetAs<QComboBox>(this)->currentIndex(); }

void TComboBox::SetItemIndex(int index) {
    auto* combo = WidgetAs<QComboBox>(this);
    // Out-of-range indexes become -1, meaning no item. Because FSyncing is set, no Click or
    // OnChange follows.
    if (index < -1 || index >= combo->count()) index = -1;
    FSyncing = true;
    combo->setCurrentIndex(index);
    FSyncing = false;
}

std::string TComboBox::Text() const { return WidgetAs<QComboBox>(this)->currentText().toStdString(); }

void TComboBox::SetText(const std::string& text) {
    auto* combo = WidgetAs<QComboBox>(this);
    if (!combo->isEditable()) {
        // A non-editable box can only show item texts, so the text picks the matching item, or
        // none when IndexOf finds it absent.
        SetItemIndex(FItems->IndexOf(text));
        return;
    }
    ShowEditText(text);
}

// An editable box's text chooses the item of exactly that text, or none.
void TComboBox::ShowEditText(const std::string& text) {
    auto* combo = WidgetAs<QComboBox>(this);
    FSyncing = true;
    combo->setCurrentIndex(combo->findText(Q(text), Qt::MatchFixedString | Qt::MatchCaseSensitive));
    // The edit text is set after the index because changing the index replaces the edit text with
    // the item's text.
    combo->setEditText(Q(text));
    FSyncing = false;
}

void TComboBox::SetDropDownCount(int count) {
    FDropDownCount = count;
    // The count is stored as given, but the widget always shows at least one row.
    WidgetAs<QComboBox>(this)->setMaxVisibleItems(std::max(1, count));
}

void TComboBox::SetMaxLength(int maxLength) {
    FMaxLength = std::max(0, maxLength);
    // A limit of 0 maps to 32767, the line edit's own default maximum. A non-editable box has no
    // line edit and only stores the value.
    if (QLineEdit* line = WidgetAs<QComboBox>(this)->lineEdit()) line->setMaxLength(FMaxLength ? FMaxLength : 32767);
}

void TComboBox::SetSorted(bool sorted) {
    FSorted = sorted;
    FItems->SetSorted(sorted);
}

void TComboBox::Clear() {
    FItems->Clear();
    // Clearing Items keeps the edit text, so an editable box's line edit is cleared here.
    if (QLineEdit* line = WidgetAs<QComboBox>(this)->lineEdit()) line->clear();
}

void TComboBox::ApplyColor() {
    TWinControl::ApplyColor();
    SetBaseColor(Widget(), Color());
    Widget()->setAutoFillBackground(false);
}

// The widget's list is rebuilt from Items; the chosen position and an
// editable box's text stay.
void TComboBox::ItemsChanged() {
    auto* combo = WidgetAs<QComboBox>(this);
    int index = combo->currentIndex();
    // clear() wipes the edit text, so an editable box's text is saved first and restored below.
    QString edited = combo->isEditable() ? combo->currentText() : QString();
    FSyncing = true;
    combo->clear();
    QStringList texts;
    for (int i = 0; i < FItems->Count(); ++i) texts << Q(FItems->Strings(i));
    combo->addItems(texts);
    // The old position survives only if it is still valid: index 4 after the list shrinks to 3
    // items becomes -1.
    combo->setCurrentIndex(index < combo->count() ? index : -1);
    if (combo->isEditable()) combo->setEditText(edited);
    FSyncing = false;
}

// ---- TCheckBox -----------------------------------------------------------------------------

TCheckBox::TCheckBox(TComponent* AOwner) : TWinControl(AOwner, new QCheckBox) {
    auto* box = WidgetAs<QCheckBox>(this);
    ClicksFromMouse = false;
    SetTabStop(true);
    SetBounds(0, 0, 97, 17);
    QObject::connect(box, &QCheckBox::clicked, box, [this, box] {
        Qt::CheckState s = box->checkState();
        // clicked fires only for user clicks, and by then the widget has toggled, so FState is
        // read back from it.
        FState = s == Qt::Checked ? cbChecked : s == Qt::PartiallyChecked ? cbGrayed : cbUnchecked;
        Click();
    });
}

void TCheckBox::SetState(TCheckBoxState state) {
    if (state == FState) return;
    FState = state;
    PushState();
    // Setting the state from code also raises Click, but only when the state actually changes.
    Click();
}

void TCheckBox::PushState() {
    auto* box = WidgetAs<QCheckBox>(this);
    QSignalBlocker block(box);
    // Grayed forces tristate on so the partial state shows even when AllowGrayed is false.
    if (FState == cbGrayed) box->setTristate(true);
    box->setCheckState(FState == cbChecked ? Qt::Checked : FState == cbGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
}

void TCheckBox::SetAllowGrayed(bool allow) {
    FAllowGrayed = allow;
    WidgetAs<QCheckBox>(this)->setTristate(allow);
}

void TCheckBox::SetAlignment(TAlignment alignment) {
    FAlignment = alignment;
    // taLeftJustify puts the caption left of the box by reversing the layout direction.
    Widget()->setLayoutDirection(alignment == taLeftJustify ? Qt::RightToLeft : Qt::LeftToRight);
}

// A check box's caption is one line, as on the platform: a line break in it
// breaks nothing and shows nothing.
void TCheckBox::TextChanged() { WidgetAs<QCheckBox>(this)->setText(Q(FText).remove('\n').remove('\r')); }

// Shows its parent through it unless given a colour of its own.
void TCheckBox::ApplyColor() {
    TWinControl::ApplyColor();
    Widget()->setAutoFillBackground(!ParentColor());
}

// ---- TRadioButton ----------------------------------------------------------------------------

TRadioButton::TRadioButton(TComponent* AOwner) : TWinControl(AOwner, new QRadioButton) {
    auto* button = WidgetAs<QRadioButton>(this);
    ClicksFromMouse = false;
    SetTabStop(true);
    SetBounds(0, 0, 113, 17);
    // Exclusion is ours, so that a group can also have no button checked.
    button->setAutoExclusive(false);
    QObject::connect(button, &QRadioButton::clicked, button, [this, button] {
        // With auto-exclusion off, Qt unchecks a checked button when it is clicked, so it is
        // re-checked with signals blocked.
        if (!button->isChecked()) {  // a click on the checked button changes nothing
            QSignalBlocker block(button);
            button->setChecked(true);
            return;
        }
        UncheckSiblings();
        Click();
    });
}

bool TRadioButton::Checked() const { return WidgetAs<QRadioButton>(this)->isChecked(); }

void TRadioButton::SetChecked(bool checked) {
    auto* button = WidgetAs<QRadioButton>(this);
    if (checked == button->isChecked()) return;
    {
        QSignalBlocker block(button);
        button->setChecked(checked);
    }
    // Unchecking from code neither raises Click nor touches the other buttons.
    if (!checked) return;
    UncheckSiblings();
    Click();
}

void TRadioButton::UncheckSiblings() {
    if (!Parent()) return;
    // Siblings are the radio buttons among the same parent's controls. They are unchecked with
    // signals blocked so none of them raises a click.
    for (int i = 0; i < Parent()->ControlCount(); ++i)
        if (auto* other = dynamic_cast<TRadioButton*>(Parent()->Controls(i)); other && other != this) {
            QSignalBlocker block(other->Widget());
            WidgetAs<QRadioButton>(other)->setChecked(false);
        }
}

void TRadioButton::TextChanged() { WidgetAs<QRadioButton>(this)->setText(Q(FText)); }

void TRadioButton::ApplyColor() {
    TWinControl::ApplyColor();
    Widget()->setAutoFillBackground(!ParentColor());
}

// ---- TButton ----------------------------------------------------------------------------------

TButton::TButton(TComponent* AOwner) : TButton(AOwner, new QPushButton) {}

TButton::TButton(TComponent* AOwner, QWidget* widget) : TWinControl(AOwner, widget) { Init(); }

void TButton::Init() {
    auto* button = WidgetAs<QPushButton>(this);
    ClicksFromMouse = false;
    SetTabStop(true);
    SetBounds(0, 0, 75, 25);
    // With autoDefault off, focusing a button does not make it the default; only SetDefault does.
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, button, [this] { Click(); });
}

void TButton::SetDefault(bool value) {
    FDefault = value;
    WidgetAs<QPushButton>(this)->setDefault(value);
}

void TButton::Click() {
    // A nonzero ModalResult is handed to the enclosing form before the base Click runs.
    if (FModalResult != 0)
        if (TForm* form = GetParentForm(this)) form->SetModalResult(FModalResult);
    TWinControl::Click();
}

bool TButton::DialogKey(std::uint16_t key) {
    // Return presses the default button and Escape the cancel button. A hidden or disabled button
    // returns false so the key goes on elsewhere.
    bool mine = (key == VK_RETURN && FDefault) || (key == VK_ESCAPE && FCancel);
    if (!mine || !Visible() || !Enabled()) return false;
    Click();
    return true;
}

void TButton::TextChanged() { WidgetAs<QPushButton>(this)->setText(Q(FText)); }

// ---- TGroupBox ---------------------------------------------------------------------------------

TGroupBox::TGroupBox(TComponent* AOwner) : TGroupBox(AOwner, new QGroupBox) {}

TGroupBox::TGroupBox(TComponent* AOwner, QWidget* widget) : TWinControl(AOwner, widget) {
    SetBounds(0, 0, 185, 105);
}

TRect TGroupBox::AlignRect() const {
    int captionHeight = QFontMetrics(ToQFont(*Font())).height();
    // The area inside the box starts 2 pixels in and below the caption height. The max calls keep
    // right and bottom from passing left and top, so a box 1 pixel wide gives a right edge of 2.
    return Rect(2, captionHeight, std::max(2, Width() - 2), std::max(captionHeight, Height() - 2));
}

void TGroupBox::TextChanged() { WidgetAs<QGroupBox>(this)->setTitle(Q(FText)); }
