// ICommandHost: the one narrow interface through which every menu area's command object talks
// to the rest of the main window. A new menu area is a command object over this interface.
//
// How a menu area plugs in (the file and settings commands are the examples):
//   1. A class TXxxCommands : QObject in src/app/ui/xxx_commands.{h,cpp}, constructed with
//      (ICommandHost&, const TMainMenu&, QObject* parent). Its constructor connects its own
//      actions and sets their first enabled states; UpdateMenus() keeps them up to date.
//      Flags for parts that are not built yet (kXxxBuilt) live in the object that owns the part.
//   2. It reads and changes the user's work through Host().Work() (TWork, work.h) and announces
//      each change with Work().Changed(wc...): redraw, menus and the rest follow in one place.
//   3. Data of its own that is saved goes into a container of TWork and a section of
//      status_transfer.cpp; what it paints is an IPictureLayer given to AddPictureLayer.
//   4. TKxMainWindow creates it in CreateCommands() and calls its UpdateMenus() from its own.
#pragma once

#include <QMessageBox>
#include <QString>
#include <string>

#include "graph_mapping.h"
#include "help_context.h"
#include "user_preferences.h"

class IPictureLayer;
struct TPictureParts;
class QWidget;
class TWork;

class ICommandHost {
  public:
    virtual ~ICommandHost() = default;

    // The user's work, and the window that parents dialogs and message boxes.
    virtual TWork& Work() = 0;
    virtual QWidget* DialogParent() = 0;

    // The picture and the menus.
    virtual void RedrawGraph() = 0;
    virtual void SuspendRedraw() = 0;
    virtual void ResumeRedraw() = 0;
    virtual void UpdateMenus() = 0;
    // The scroll bars count from the window as it is now (after a new window was set).
    virtual void ResetScrollOrigin() = 0;
    // The mapping of the picture on the screen (the view's size and window).
    virtual TGraphMapping Mapping() const = 0;
    // Draws layer over the screen picture from now on; the caller keeps it alive.
    virtual void AddPictureLayer(IPictureLayer* layer) = 0;
    // What the screen picture shows (graphs, scatter plots, layers), for print, copy, export.
    virtual TPictureParts PictureParts() = 0;

    // Services other areas offer through the window.
    // Enters the text as a new Cartesian graph, as if typed on the blank last line.
    virtual void GraphEquation(const std::string& text) = 0;
    // Drops the scatter plots that use the data list (before the list goes).
    virtual void RemoveScatterPlotsOf(const std::string& listName) = 0;
    // The name the window's title shows for the document ("" = Untitled).
    virtual void SetDocumentName(const QString& fileName) = 0;
    // The status line's message, the coordinates panel's text, and the graph-list line that is
    // selected (loaded into the entry) in the shown list.
    virtual void ShowStatus(const QString& text) = 0;
    virtual void ShowCoordinates(const QString& text) = 0;
    virtual QString ShownCoordinates() const { return {}; }
    virtual int SelectedGraphLine() const = 0;

    // The user's own preferences (kept per user, not in the work) and taking new ones over.
    // Copies, prints and exports set TPictureTarget::Smooth from SmoothCurves().
    virtual TUserPreferences UserPreferences() const { return {}; }
    virtual void SetUserPreferences(const TUserPreferences& /*preferences*/) {}
    bool SmoothCurves() const { return UserPreferences().SmoothCurves; }

    // The message helpers, parented to the window.
    void ShowError(const QString& message, int helpContext = hcNone);
    QMessageBox::StandardButton AskConfirm(const QString& message, bool withCancel,
                                           int helpContext = hcNone);
};
