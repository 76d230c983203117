// TPictureCommands: picture output: Print Graph and Copy Graph (and exporting the picture),
// each painted with PaintPicture. Not built yet; until then the items stay disabled.
#pragma once

#include <QObject>

class ICommandHost;
struct TMainMenu;

class TPictureCommands : public QObject {
    Q_OBJECT

  public:
    TPictureCommands(ICommandHost& host, const TMainMenu& menu, QObject* parent);

    void UpdateMenus() {}

  private:
    // Printing and copying are not part of the program yet; this goes when they land.
    static constexpr bool kPrintingBuilt = false;

    ICommandHost& host_;
    const TMainMenu& menu_;
};
