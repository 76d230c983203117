// TExpressionEvaluator: window keys are previewed through an event filter on the controls, so Esc,
// F6 and F1 act wherever the focus is.
#include "expression_evaluator.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "constant_expression.h"
#include "parse_expression.h"
#include "text_position.h"

TExpressionEvaluator::TExpressionEvaluator(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ExpressionEvaluator"));
    setWindowTitle(QStringLiteral("Expression Evaluator"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setModal(false);

    ListBox = new QListWidget(this);
    ListBox->setObjectName(QStringLiteral("ListBox"));
    // The list never takes the keyboard focus, so typing stays in the entry field and the arrow
    // keys reach the list through EditBoxKeyDown.
    ListBox->setFocusPolicy(Qt::NoFocus);
    ListBox->setSelectionMode(QAbstractItemView::SingleSelection);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    EditBox = new QLineEdit(Panel1);
    EditBox->setObjectName(QStringLiteral("EditBox"));
    ClearButton = new QPushButton(QStringLiteral("&Clear All"), Panel1);
    ClearButton->setObjectName(QStringLiteral("ClearButton"));
    // Enter belongs to the entry field, never to a default button.
    ClearButton->setAutoDefault(false);
    ClearButton->setDefault(false);
    auto* panelLayout = new QHBoxLayout(Panel1);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(2);
    panelLayout->addWidget(EditBox, 1);
    panelLayout->addWidget(ClearButton);

    StatusLine = new QLabel(this);
    StatusLine->setObjectName(QStringLiteral("StatusLine"));
    StatusLine->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StatusLine->setMinimumHeight(21);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(ListBox, 1);
    layout->addWidget(Panel1);
    layout->addWidget(StatusLine);

    // itemClicked reports mouse clicks only. Selecting a line from code does not fire it, so
    // EditBoxKeyDown calls ListBoxClick itself after SelectLine.
    connect(ListBox, &QListWidget::itemClicked, this, [this] { ListBoxClick(); });
    connect(ClearButton, &QPushButton::clicked, this, [this] { ClearButtonClick(); });
    EditBox->installEventFilter(this);
    ClearButton->installEventFilter(this);
    ListBox->installEventFilter(this);

    resize(386, 138);
    EditBox->setFocus();
}

// show() is enough for a hidden window; raise() and activateWindow() serve the case where it is
// already open behind another one.
void TExpressionEvaluator::ShowAndFocus() {
    show();
    raise();
    activateWindow();
    EditBox->setFocus(Qt::OtherFocusReason);
}

// The window keys are tried first for every filtered control, the entry keys only for EditBox.
// Returning true swallows the key, so the control itself does not act on it as well.
bool TExpressionEvaluator::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (FormKeyDown(key)) return true;
        if (watched == EditBox && (EditBoxKeyPress(key) || EditBoxKeyDown(key))) return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Catches the window keys when they arrive at the dialog itself instead of a filtered control. The
// base class sees only what FormKeyDown declines.
void TExpressionEvaluator::keyPressEvent(QKeyEvent* event) {
    if (!FormKeyDown(event)) QDialog::keyPressEvent(event);
}

// F6 and F1 count as handled even when their hook is not set. Esc only hides the window, so the
// lines and the entry are still there when it is shown again.
bool TExpressionEvaluator::FormKeyDown(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape:
            hide();
            return true;
        case Qt::Key_F6:
            if (ReturnHook) ReturnHook();
            return true;
        case Qt::Key_F1:
            if (HelpHook) HelpHook(kHelpContext);
            return true;
        default:
            return false;
    }
}

// Key_Return is the main key and Key_Enter the one on the keypad. Both are consumed even when the
// entry is blank, so they do not travel on to the dialog.
bool TExpressionEvaluator::EditBoxKeyPress(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return false;
    EvaluateEntry();
    return true;
}

// Handles walking through and deleting earlier lines from the entry field. With three lines and
// none selected, Up selects index 2, then 1, then 0 and stays there; Down from index 2 clears both
// selection and entry, and Down with nothing selected changes nothing.
bool TExpressionEvaluator::EditBoxKeyDown(QKeyEvent* event) {
    const int count = ListBox->count();
    switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down: {
            const int selected = SelectedIndex();
            // The check matters for an empty list: selected would be -1 and equal to count - 1, so
            // Down would wipe the text being typed.
            if (count > 0) {
                if (event->key() == Qt::Key_Up) {
                    if (selected < 0)
                        SelectLine(count - 1);
                    else if (selected > 0)
                        SelectLine(selected - 1);
                } else if (selected == count - 1) {
                    ClearSelection();
                    EditBox->clear();
                } else if (selected >= 0) {
                    SelectLine(selected + 1);
                }
            }
            if (SelectedIndex() >= 0) ListBoxClick();
            return true;
        }
        case Qt::Key_Delete: {
            // Plain Delete belongs to the text while there is any. A line is removed with
            // Ctrl+Delete, or with Delete alone once the entry is empty.
            if (!(event->modifiers() & Qt::ControlModifier) && !EditBox->text().isEmpty())
                return false;
            const int selected = SelectedIndex();
            if (selected < 0) return false;
            // takeItem hands the item over to the caller, so it must be deleted here. The
            // following line moves up into the same index and is selected next; after removing the
            // last line there is none, and the selection is cleared.
            delete ListBox->takeItem(selected);
            if (selected < ListBox->count()) {
                SelectLine(selected);
                ListBoxClick();
            } else {
                ClearSelection();
            }
            return true;
        }
        default:
            return false;
    }
}

void TExpressionEvaluator::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && OnActivationChanged)
        OnActivationChanged(isActiveWindow());
}

// Asks for the selection instead of the current row, because a row can be current without being
// selected. Returns -1 when no line is selected.
int TExpressionEvaluator::SelectedIndex() const {
    const auto items = ListBox->selectedItems();
    return items.isEmpty() ? -1 : ListBox->row(items.first());
}

// The index must name an existing line; the callers keep it between 0 and count - 1.
void TExpressionEvaluator::SelectLine(int index) {
    ListBox->setCurrentRow(index);
    ListBox->scrollToItem(ListBox->item(index));
}

void TExpressionEvaluator::ClearSelection() {
    ListBox->setCurrentRow(-1);
    ListBox->clearSelection();
}

// Brings back the expression as it was typed, which EvaluateEntry stored under Qt::UserRole, not
// the displayed line with its result.
void TExpressionEvaluator::ListBoxClick() {
    const int selected = SelectedIndex();
    if (selected < 0) return;
    EditBox->setText(ListBox->item(selected)->data(Qt::UserRole).toString());
    EditBox->setFocus(Qt::OtherFocusReason);
    StatusLine->clear();
}

void TExpressionEvaluator::ClearButtonClick() {
    ListBox->clear();
    EditBox->setFocus(Qt::OtherFocusReason);
}

// The entry's text is kept so that it can be corrected. A negative caret means the message has no
// position, and the cursor and selection then stay as they are.
void TExpressionEvaluator::Refuse(const QString& message, int caret) {
    StatusLine->setText(message);
    QApplication::beep();
    if (caret < 0) return;
    EditBox->deselect();
    EditBox->setCursorPosition(caret);
}

// Evaluates the entry with one of four outcomes: blank text is ignored, a parse error is refused
// with the caret at the fault, an expression with variables goes to GraphHook or is refused, and a
// constant one is added to the list.
void TExpressionEvaluator::EvaluateEntry() {
    const QString typed = EditBox->text();
    const std::string text = ToExpressionText(typed);
    if (IsBlankText(text)) return;
    // The settings are fetched anew for each evaluation, so a change applies from the next Enter
    // on.
    const ExprSettings settings = SettingsHook ? SettingsHook() : CurrentExprSettings();
    TConstantValue c = EvaluateConstant(text, settings);
    if (!c.Parsed()) {
        // ErrorPos counts in the converted text, so it is mapped back to a cursor position in the
        // text as typed.
        Refuse(QString::fromStdString(c.ErrorText), CaretFromByteOffset(typed, c.ErrorPos));
        return;
    }
    if (!c.Tree->IsConstant()) {
        if (GraphHook) {
            StatusLine->clear();
            // The hook takes over the parsed tree, so c.Tree must not be used after this call.
            GraphHook(text, std::move(c.Tree));
        } else {
            Refuse(QStringLiteral("Expression may not contain variables"), -1);
        }
        return;
    }
    const std::string value = c.ValueText();
    c.Tree.reset();

    const QString valueText = QString::fromStdString(value);
    auto* item = new QListWidgetItem(typed + QStringLiteral(" = ") + valueText);
    item->setData(Qt::UserRole, typed);
    ListBox->addItem(item);
    ListBox->scrollToItem(item);
    // With no line selected, the next Up starts at the line just added.
    ClearSelection();
    EditBox->setText(valueText);
    // The result replaces the entry and is fully selected, so typing starts a new expression,
    // while moving the cursor first lets the user build on the value.
    EditBox->selectAll();
    StatusLine->clear();
}
