#include "data_commands.h"

#include <QAction>

#include "command_host.h"
#include "data_list.h"
#include "main_menu.h"

TDataCommands::TDataCommands(ICommandHost& host, const TMainMenu& menu, QObject* parent)
    : QObject(parent), host_(host), menu_(menu) {
    for (QAction* a : {menu.Edit2, menu.Import1}) a->setEnabled(kDataDialogsBuilt);
}

void TDataCommands::UpdateMenus() {
    menu_.Export1->setEnabled(kDataDialogsBuilt && DataListCount() > 0);
}
