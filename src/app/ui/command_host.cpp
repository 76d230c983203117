/*
 * Passes messages to the global functions with DialogParent() added; without the leading ::, the
 * members would hide them.
 */
#include "command_host.h"

#include "messages.h"

void ICommandHost::ShowError(const QString& message, int helpContext) {
    ::ShowError(message, helpContext, DialogParent());
}

QMessageBox::StandardButton ICommandHost::AskConfirm(const QString& message, bool withCancel,
                                                     int helpContext) {
    return ::AskConfirm(message, withCancel, helpContext, DialogParent());
}
