// TSettingsDialog: the status line follows the application's focus changes inside the dialog.
#include "settings_dialog.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "entry_conversion.h"
#include "help_context.h"
#include "number_edit.h"
#include "text_position.h"

namespace {

// Gives dialogs their buttons and status line and handles focus, help and entry errors for them.
// Focus changes anywhere in the application reach FocusChanged, which finds the control meant and
// has ControlEnter show its hint. OK goes through accept to FormCloseQuery, where a derived dialog
// can call CheckNumberField; an invalid entry then ends in ShowFieldError, which focuses the
// field, shows the message and puts the caret back at the error. The buttons and the status line
// are null until SetContents has run.
void PlaceCaretAtError(TNumberEdit* field) {
    if (field->Valid()) return;
    field->deselect();
    // ErrorPos counts from 1 and the offset from 0, so an error at position 3 is passed as 2.
    field->setCursorPosition(CaretFromByteOffset(field->text(), field->ErrorPos() - 1));
}

}  // namespace

TSettingsDialog::TSettingsDialog(int helpContext, QWidget* parent)
    : QDialog(parent), helpContext_(helpContext) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(true);
    QFont dialogFont(QStringLiteral("Sans Serif"), 8);
    dialogFont.setStyleHint(QFont::SansSerif);
    setFont(dialogFont);

    // Listening to the application covers controls that a derived dialog makes later. With this as
    // the context the connection ends with the dialog.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { FocusChanged(now); });
}

TSettingsDialog::~TSettingsDialog() = default;

void TSettingsDialog::SetContents(QLayout* contents) {
    // Made after the dialog's own controls, so that they come last in the tab order.
    OKBtn = new QPushButton(QStringLiteral("Ok"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setStatusTip(QStringLiteral("Close the dialog box and accept changes"));
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setStatusTip(QStringLiteral("Close the dialog box and ignore all changes"));
    HelpBtn = new QPushButton(QStringLiteral("Help"), this);
    HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
    HelpBtn->setStatusTip(QStringLiteral("Display on-line help"));
    StatusLine = new QLabel(this);
    StatusLine->setObjectName(QStringLiteral("StatusLine"));
    StatusLine->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StatusLine->setMinimumHeight(21);

    connect(OKBtn, &QPushButton::clicked, this, &TSettingsDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &TSettingsDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, &TSettingsDialog::HelpBtnClick);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    buttons->addWidget(HelpBtn);
    auto* layout = new QVBoxLayout(this);
    // The dialog stays at the size its contents ask for, so a status line asking for more room
    // would resize it; KeepStatusLineWidth prevents that.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(contents);
    layout->addLayout(buttons);
    layout->addWidget(StatusLine);
}

TNumberEdit* TSettingsDialog::NewNumberField(const char* name, const QString& hint) {
    auto* field = new TNumberEdit(this);
    field->setObjectName(QString::fromLatin1(name));
    field->SetStringToNumber(EntryFieldStringToNumber);
    field->SetChangeColor(true);
    field->SetHint(hint);
    return field;
}

void TSettingsDialog::FocusChanged(QWidget* now) {
    // now is null when the application loses the focus. isAncestorOf looks within one window only,
    // so the focus moving into a message box over the dialog leaves the hint standing.
    if (!StatusLine || !now || now == this || !isAncestorOf(now)) return;
    // Parts of compound controls (the edit inside a spin field) stand for their control.
    QWidget* control = now;
    // Qt names the edit inside a spin box with the prefix qt_, so the climb goes from it to the
    // spin box and stops there, even when that sits in a group box.
    while (control->parentWidget() != this && control->parentWidget() &&
           control->objectName().startsWith(QLatin1String("qt_")))
        control = control->parentWidget();
    ControlEnter(control);
}

void TSettingsDialog::ControlEnter(QWidget* control) {
    if (!buttonsShowHints_ && (control == OKBtn || control == CancelBtn || control == HelpBtn))
        return;
    if (auto* field = qobject_cast<TNumberEdit*>(control)) {
        StatusLine->setText(field->Hint());
        PlaceCaretAtError(field);
        return;
    }
    StatusLine->setText(control->statusTip());
}

void TSettingsDialog::KeepStatusLineWidth() {
    if (!StatusLine) return;
    const QFontMetrics metrics = StatusLine->fontMetrics();
    int widest = 0;
    for (const QWidget* child : findChildren<QWidget*>()) {
        widest = std::max(widest, metrics.horizontalAdvance(child->statusTip()));
        // A number field's text comes from Hint(), not from its status tip, so it is measured
        // separately.
        if (const auto* field = qobject_cast<const TNumberEdit*>(child))
            widest = std::max(widest, metrics.horizontalAdvance(field->Hint()));
    }
    // Frame and margin count on both sides, plus 4 pixels: a frame of 1 and no margin give 6.
    const int frame = 2 * StatusLine->frameWidth() + 2 * StatusLine->margin() + 4;
    // Ignored makes the layout disregard the width of the current text, so a long error message
    // cannot widen the dialog; only the minimum width set next counts.
    StatusLine->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    StatusLine->setMinimumWidth(widest + frame);
}

void TSettingsDialog::showEvent(QShowEvent* event) {
    // Measured at showing, when the derived constructor has added its controls and hints.
    KeepStatusLineWidth();
    QDialog::showEvent(event);
}

void TSettingsDialog::HelpBtnClick() {
    if (HelpHook) HelpHook(helpContext_);
}

void TSettingsDialog::keyPressEvent(QKeyEvent* event) {
    // F1 with a modifier goes on to QDialog, like the other keys.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        HelpBtnClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TSettingsDialog::accept() {
    if (FormCloseQuery()) QDialog::accept();
}

bool TSettingsDialog::CheckNumberField(TNumberEdit* field) {
    // Called for its effect: it converts edited text and so brings Valid() and ErrorStr() up to
    // date. The number is not needed here.
    field->RealNumber();
    if (field->Valid()) return true;
    ShowFieldError(field, QString::fromStdString(field->ErrorStr()));
    return false;
}

void TSettingsDialog::ShowFieldError(QWidget* field, const QString& message) {
    // Has to be asked before setFocus, after which the field would count as focused already.
    const bool entering = field->window()->focusWidget() != field;
    field->setFocus(Qt::OtherFocusReason);
    // Called directly because a field that already had the focus causes no focus change, and its
    // status text would not turn into the error message.
    ControlEnter(field);
    if (ErrorBox)
        ErrorBox(message);
    else
        ShowErrorBox(message);
    // The box took the focus for a while: the caret goes back to the error, and a valid entry
    // that was just entered is selected again for typing over.
    if (auto* number = qobject_cast<TNumberEdit*>(field)) {
        if (!number->Valid())
            PlaceCaretAtError(number);
        else if (entering)
            number->selectAll();
    }
}

void TSettingsDialog::ShowErrorBox(const QString& message) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Error"), message, QMessageBox::Ok, this);
    box.exec();
}

bool TSettingsDialog::Confirm(const QString& message, int helpContext) {
    if (ConfirmBox) return ConfirmBox(message, helpContext);
    for (;;) {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), message,
                        QMessageBox::Yes | QMessageBox::No, this);
        if (helpContext != hcNone) box.addButton(QMessageBox::Help);
        const int answer = box.exec();
        // A message box closes on any button, so Help opens the help and the loop asks again. Any
        // answer other than Yes and Help counts as No.
        if (answer != QMessageBox::Help) return answer == QMessageBox::Yes;
        if (HelpHook) HelpHook(helpContext);
    }
}
