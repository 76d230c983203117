// TSettingsDialog: what the window settings, T-values and preferences dialogs share: the Ok,
// Cancel and Help buttons, the status line with the focused control's hint, the OK-time check
// and the message boxes, which the owner or a test may replace.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

#include "help_hook.h"

class QLabel;
class QLayout;
class QPushButton;
class TNumberEdit;

class TSettingsDialog : public QDialog {
    Q_OBJECT

  public:
    // Shows an error message ("Error", warning icon, Ok).
    using TErrorBox = std::function<void(const QString& message)>;
    // Asks a Yes/No question with a Help button for the context; true for Yes.
    using TConfirmBox = std::function<bool(const QString& message, int helpContext)>;

    TSettingsDialog(int helpContext, QWidget* parent);
    ~TSettingsDialog() override;

    THelpHook HelpHook;
    TErrorBox ErrorBox;
    TConfirmBox ConfirmBox;

    int HelpContext() const { return helpContext_; }
    // OK runs the check first and closes only when it passes; Cancel never checks.
    void accept() override;

    // Status line text for a control that received the focus; caret placement for an invalid
    // number field.
    void ControlEnter(QWidget* control);
    void HelpBtnClick();

  protected:
    // The check made when OK is pressed; true lets the dialog close.
    virtual bool FormCloseQuery() { return true; }
    // Puts the dialog's own controls above the buttons and the status line, which it makes.
    // Every dialog calls it once in its constructor, after making its own controls.
    void SetContents(QLayout* contents);
    // A number field with the dialogs' conversion and the invalid-entry colour.
    TNumberEdit* NewNumberField(const char* name, const QString& hint);
    // Reads the field; when its entry is invalid shows its error at it and answers false.
    bool CheckNumberField(TNumberEdit* field);
    // Focuses the field, puts the caret at its error if it holds an invalid entry, shows message.
    void ShowFieldError(QWidget* field, const QString& message);
    // Whether focusing the three buttons shows their hints (the preferences keep the status line).
    void SetButtonsShowHints(bool on) { buttonsShowHints_ = on; }
    // Asks through ConfirmBox, or a Yes/No(/Help) message box; true for Yes.
    bool Confirm(const QString& message, int helpContext);
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;
    QLabel* StatusLine = nullptr;

  private:
    void FocusChanged(QWidget* now);
    void ShowErrorBox(const QString& message);
    // The status line is as wide as the widest hint from the start, and texts never widen it:
    // a dialog that grew as the focus moved would move its buttons under the pointer.
    void KeepStatusLineWidth();

    int helpContext_;
    bool buttonsShowHints_ = true;
};
