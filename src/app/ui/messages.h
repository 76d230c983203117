// Message boxes and the busy cursor shared by every window: ShowError, AskConfirm, BeginBusy,
// EndBusy. A help handler (set once by the application) serves their Help buttons.
#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>

#include "help_context.h"

// Opens the help topic of a context number.
void SetHelpHandler(std::function<void(int context)> handler);
void ShowHelp(int context);

// Replaces the boxes by a call (for tests); the hook returns the button "pressed".
using TMessageHook =
    std::function<QMessageBox::StandardButton(const QString& caption, const QString& text)>;
void SetMessageHook(TMessageHook hook);

// An error box with OK, and Help when there is a helpContext.
void ShowError(const QString& message, int helpContext = hcNone, QWidget* parent = nullptr);

// An information box with OK.
void ShowInformation(const QString& caption, const QString& message, QWidget* parent = nullptr);

// A confirmation with Yes and No (and Cancel when asked for), and Help when there is a helpContext.
QMessageBox::StandardButton AskConfirm(const QString& message, bool withCancel, int helpContext = hcNone,
                                       QWidget* parent = nullptr);

// Nestable hourglass over the whole application.
void BeginBusy();
void EndBusy();
int BusyCount();
