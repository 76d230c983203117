#include "drawing_commands.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

#include "command_host.h"
#include "graph_toolbar.h"
#include "main_menu.h"

TDrawingCommands::TDrawingCommands(ICommandHost& host, const TMainMenu& menu,
                                   TGraphToolbar* toolbar, QObject* parent)
    : QObject(parent), host_(host), menu_(menu), toolbar_(toolbar) {
    menu.Text1->menuAction()->setEnabled(kDrawingObjectsBuilt);
    menu.Line1->menuAction()->setEnabled(kDrawingObjectsBuilt);
    toolbar->DrawingTextButton->setEnabled(kDrawingObjectsBuilt);
    toolbar->LineButton->setEnabled(kDrawingObjectsBuilt);
}
