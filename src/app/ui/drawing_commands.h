// TDrawingCommands: the Drawing menu (text boxes and drawn lines) and the toolbar's drawing
// tools. Drawing objects are not built yet; until they are, the menus and tools stay disabled.
#pragma once

#include <QObject>

class ICommandHost;
class TGraphToolbar;
struct TMainMenu;

class TDrawingCommands : public QObject {
    Q_OBJECT

  public:
    TDrawingCommands(ICommandHost& host, const TMainMenu& menu, TGraphToolbar* toolbar,
                     QObject* parent);

    void UpdateMenus() {}

  private:
    // Text boxes and drawn lines are not part of the program yet; this goes when they land.
    static constexpr bool kDrawingObjectsBuilt = false;

    ICommandHost& host_;
    const TMainMenu& menu_;
    TGraphToolbar* toolbar_;
};
