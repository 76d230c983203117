// TDataCommands: the Data menu's data-list items: Edit, Import and Export. The dialogs are not
// built yet; until they are, the items stay disabled.
#pragma once

#include <QObject>

class ICommandHost;
struct TMainMenu;

class TDataCommands : public QObject {
    Q_OBJECT

  public:
    TDataCommands(ICommandHost& host, const TMainMenu& menu, QObject* parent);

    // Export needs a data list.
    void UpdateMenus();

  private:
    // The data dialogs are not part of the program yet; this goes when they land.
    static constexpr bool kDataDialogsBuilt = false;

    ICommandHost& host_;
    const TMainMenu& menu_;
};
