#include "picture_commands.h"

#include <QAction>

#include "command_host.h"
#include "main_menu.h"

TPictureCommands::TPictureCommands(ICommandHost& host, const TMainMenu& menu, QObject* parent)
    : QObject(parent), host_(host), menu_(menu) {
    for (QAction* a : {menu.PrintGraph1, menu.CopyGraph1}) a->setEnabled(kPrintingBuilt);
}
