// TExpressionEvaluator: the modeless calculator window. Each expression typed and entered adds a
// history line "expression = value"; lines can be recalled with the arrow keys or a click.
#pragma once

#include <QDialog>
#include <functional>
#include <string>

#include "expr_settings.h"
#include "expression.h"
#include "help_context.h"
#include "help_hook.h"

class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class TExpressionEvaluator : public QDialog {
    Q_OBJECT

  public:
    static constexpr int kHelpContext = hcExpressionEvaluator;

    explicit TExpressionEvaluator(QWidget* parent = nullptr);

    // Hooks the owner sets before showing the window.
    // Asked before every evaluation for the current angle mode and decimals (default: the
    // expression language's current settings).
    std::function<ExprSettings()> SettingsHook;
    // F6: the owner moves the focus to its expression entry.
    std::function<void()> ReturnHook;
    // An entered expression that is not constant (it refers to a variable) is handed over with its
    // tree instead of being refused; unset, it is refused with a message.
    std::function<void(const std::string& text, ExprPtr expr)> GraphHook;
    // Called with true when the window becomes the active window, false when it stops being it.
    std::function<void(bool active)> OnActivationChanged;
    THelpHook HelpHook;

    // Shows the window (modeless), brings it to the front and focuses the entry field.
    void ShowAndFocus();

    // Handlers, public so that the owner and the tests can run them.
    void ListBoxClick();
    void ClearButtonClick();
    // Enter in the entry field: evaluates its text.
    void EvaluateEntry();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    // Each answers true when it consumed the key.
    bool FormKeyDown(QKeyEvent* event);      // Esc, F6, F1
    bool EditBoxKeyPress(QKeyEvent* event);  // Enter
    bool EditBoxKeyDown(QKeyEvent* event);   // Up, Down, Delete
    int SelectedIndex() const;
    void SelectLine(int index);
    void ClearSelection();
    // Shows the message with a beep; a caret of 0 or more goes there with nothing selected.
    void Refuse(const QString& message, int caret);

    QListWidget* ListBox;
    QWidget* Panel1;
    QLineEdit* EditBox;
    QPushButton* ClearButton;
    QLabel* StatusLine;
};
