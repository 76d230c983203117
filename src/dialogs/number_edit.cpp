// TNumberEdit: conversion on demand, focus-dependent display and the invalid-entry colour.
#include "number_edit.h"

#include <QFocusEvent>
#include <QPalette>

#include "entry_conversion.h"
#include "format_number.h"

TNumberEdit::TNumberEdit(QWidget* parent) : QLineEdit(parent) {
    normalColor_ = palette().color(QPalette::Base);
    connect(this, &QLineEdit::textEdited, this, [this] { edited_ = true; });
    SetRealNumber(0);
}

QString TNumberEdit::Hint() const {
    return valid_ ? hint_ : QString::fromStdString(errorStr_);
}

void TNumberEdit::SetHint(const QString& hint) {
    hint_ = hint;
    setStatusTip(hint);
    setToolTip(Hint());
}

void TNumberEdit::SetChangeColor(bool on) {
    changeColor_ = on;
    ShowValidity();
}

void TNumberEdit::ShowValidity() {
    QPalette p = palette();
    const QColor wanted = changeColor_ && !valid_ ? QColor(255, 255, 0) : normalColor_;
    if (p.color(QPalette::Base) != wanted) {
        p.setColor(QPalette::Base, wanted);
        setPalette(p);
    }
    setToolTip(Hint());
}

void TNumberEdit::ShowText(Real value, bool full) {
    setText(QString::fromStdString(full ? FormatGeneral(value) : FormatNumber(value)));
    if (!hasFocus()) ShowStart();
}

// The toolkit leaves the cursor at the end of a new text, which scrolls a long number to its
// last digits; a field not being edited shows where the number begins.
void TNumberEdit::ShowStart() {
    setCursorPosition(0);
}

Real TNumberEdit::RealNumber() {
    if (!edited_) return value_;
    const std::string text = this->text().toStdString();
    Real number = 0;
    std::string message = kEntryMustBeNumber;
    int pos = 0;
    if (stringToNumber_)
        stringToNumber_(text, number, message, pos);
    else
        pos = ReadPlainNumber(text, number);
    errorStr_ = message;
    errorPos_ = pos;
    valid_ = pos == 0;
    ShowValidity();
    if (valid_) {
        ShowText(number, hasFocus());
        edited_ = false;
        value_ = number;
    }
    return number;
}

void TNumberEdit::SetRealNumber(Real value) {
    ShowText(value, hasFocus());
    value_ = value;
    valid_ = true;
    errorPos_ = 0;
    edited_ = false;
    ShowValidity();
}

void TNumberEdit::focusInEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    // A context menu of the field takes the focus only for a moment: no conversion around it.
    if (reason != Qt::PopupFocusReason && !text().isEmpty() && valid_ && !edited_)
        ShowText(value_, true);
    QLineEdit::focusInEvent(event);
    // The whole value is selected for typing over whenever the field is entered other than by
    // the mouse: the toolkit does this for Tab only, not when a dialog or its opening focuses it.
    if ((reason == Qt::OtherFocusReason || reason == Qt::ActiveWindowFocusReason) && valid_ &&
        !edited_)
        selectAll();
}

void TNumberEdit::focusOutEvent(QFocusEvent* event) {
    if (event->reason() != Qt::PopupFocusReason) {
        if (edited_) RealNumber();
        if (valid_) ShowText(value_, false);
    }
    QLineEdit::focusOutEvent(event);
    // A faulty entry keeps the user's place while another window is visited for a moment.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) ShowStart();
}
