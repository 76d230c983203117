/*
 * Shows the program's message boxes and keeps a nestable wait cursor. ShowError, ShowInformation
 * and AskConfirm all go through RunBox, which asks the hook first and otherwise runs a modal box.
 * The help handler, the hook and the busy count are shared by the whole process.
 */
#include "messages.h"

#include <QApplication>
#include <QPushButton>

namespace {

std::function<void(int)>& HelpHandler() {
    static std::function<void(int)> handler;
    return handler;
}

TMessageHook& Hook() {
    static TMessageHook hook;
    return hook;
}

int busyCount = 0;

QMessageBox::StandardButton RunBox(QMessageBox::Icon icon, const QString& caption,
                                   const QString& text, QMessageBox::StandardButtons buttons,
                                   int helpContext, QWidget* parent) {
    // With a hook set no box is built, and its answer is returned unchecked, even if that button
    // was not offered.
    if (Hook()) return Hook()(caption, text);
    QMessageBox box(icon, caption, text, buttons, parent ? parent : QApplication::activeWindow());
    if (helpContext != hcNone) {
        // The Help button opens the topic and leaves the box open.
        QPushButton* help = box.addButton(QMessageBox::Help);
        // Drops the box's own connection to the button, which would otherwise close the box on a
        // click.
        help->disconnect();
        QObject::connect(help, &QPushButton::clicked, [helpContext] { ShowHelp(helpContext); });
    }
    box.exec();
    return box.standardButton(box.clickedButton());
}

}  // namespace

void SetHelpHandler(std::function<void(int)> handler) {
    HelpHandler() = std::move(handler);
}

void ShowHelp(int context) {
    // Without a handler the request is silently ignored.
    if (HelpHandler()) HelpHandler()(context);
}

void SetMessageHook(TMessageHook hook) {
    Hook() = std::move(hook);
}

void ShowError(const QString& message, int helpContext, QWidget* parent) {
    RunBox(QMessageBox::Critical, QStringLiteral("Error"), message, QMessageBox::Ok, helpContext,
           parent);
}

void ShowInformation(const QString& caption, const QString& message, QWidget* parent) {
    RunBox(QMessageBox::Information, caption, message, QMessageBox::Ok, hcNone, parent);
}

QMessageBox::StandardButton AskConfirm(const QString& message, bool withCancel, int helpContext,
                                       QWidget* parent) {
    QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
    if (withCancel) buttons |= QMessageBox::Cancel;
    const auto answer = RunBox(QMessageBox::Question, QStringLiteral("Confirm"), message, buttons,
                               helpContext, parent);
    // Closing the box counts as the least committal answer.
    if (answer == QMessageBox::NoButton) return withCancel ? QMessageBox::Cancel : QMessageBox::No;
    return answer;
}

void BeginBusy() {
    // Only the outermost pair touches the cursor: after two BeginBusy calls, the second EndBusy
    // restores it.
    if (busyCount++ == 0) QApplication::setOverrideCursor(Qt::WaitCursor);
}

void EndBusy() {
    // A surplus call is ignored; a count of -1 would make the next BeginBusy show no cursor.
    if (busyCount == 0) return;
    if (--busyCount == 0) QApplication::restoreOverrideCursor();
}

int BusyCount() {
    return busyCount;
}
