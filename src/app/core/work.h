// TWork: the one model of the user's work, without widgets: the graph lists of the three types,
// the window and T-range settings, the display options and preferences that a status file keeps.
#pragma once

#include <QObject>
#include <array>
#include <cstdint>
#include <functional>

#include "auto_window.h"
#include "data_list.h"
#include "drawing_objects.h"
#include "expr_settings.h"
#include "graph_lines.h"
#include "scatter_plot.h"
#include "window_settings.h"

// What a change touched, so that the one listener (the main window) knows what to bring up to
// date. Values combine as flags.
enum TWorkChange : uint32_t {
    wcPicture = 1u << 0,     // the graph picture must be painted again
    wcMenus = 1u << 1,       // menu texts, check marks and enabled states
    wcToolbar = 1u << 2,     // ShowToolbar changed: the toolbar is shown or hidden
    wcGraphLists = 1u << 3,  // lists replaced or the shown type set anew: the entry shows it
    wcSavedState = 1u << 4,  // the work now counts as unchanged (new, opened or saved)
};

// The main window owns the one TWork; the entry, the view, the dialogs' commands and the file
// commands read and change it. The expression language's angle mode, decimals and data lists
// stay the language's live state (they are reached through Language() and the data lists).
//
// Room for the parts that come next: each gets a container of its own here (next to Lines),
// its status section in status_transfer.cpp, and a picture layer (picture_painter.h).
//   - drawing objects (text boxes, lines): a std::vector per graph type.
//
// A QObject only for ownership: the main window's child, made after the widgets that show it, so
// that it goes after them.
class TWork : public QObject {
  public:
    explicit TWork(QObject* parent = nullptr) : QObject(parent) {}

    // The graph lists. The shown type's lines live in the model the list box shows; the
    // others are kept as plain vectors until their type is shown.
    TGraphType ShownType() const { return shown_; }
    TGraphListModel& ShownLines() { return model_; }
    const TGraphListModel& ShownLines() const { return model_; }
    const TGraphLineList& Lines(TGraphType type) const;
    // The shown type's graphs in list order, for drawing.
    std::vector<TGraphInfo*> ShownGraphs() const { return model_.Graphs(); }
    // Keeps the shown lines and makes type's lines the shown ones.
    void ShowType(TGraphType type);
    // Frees the graphs of every type (the shown list is left empty).
    void ClearGraphs();
    // Replaces the lines of every type (indexed by type); shown becomes the shown type.
    void AssignGraphs(std::array<TGraphLineList, kGraphTypeCount> lines, TGraphType shown);
    // Parses every graph of the shown type again (after the angle mode or decimals changed).
    void ReparseShownGraphs();
    // Parses the graphs of every type again (after a data list they may use was deleted).
    void ReparseAllGraphs();

    // The window, T ranges and display options. GraphType and AnglesInDegrees are filled in
    // when a picture is painted (see PictureSettings).
    TWindowSettings Window = DefaultWindowSettings();
    // The settings a picture of the shown type is painted with.
    TWindowSettings PictureSettings() const;

    // Preferences that travel in status files.
    bool ShowToolbar = true;

    // The scatter plots in drawing order (the same on pictures of every type but polar, which
    // shows none), and the one row-numbers list that they and the dialogs share.
    TScatterPlotList ScatterPlots;
    TRowNumbersDataList RowNumbers;
    // Every plot's two lists, for fitting the window to their points.
    std::vector<TPointSeries> ScatterPoints() const;
    // The text boxes and lines over the graph, of every graph type, in stacking order.
    TDrawingObjects Drawings;
    // The language's angle mode and decimals.
    static ExprSettings Language() { return CurrentExprSettings(); }
    static void SetLanguage(const ExprSettings& settings) { ApplyExprSettings(settings); }

    // Every change is announced here, once, to the one listener.
    std::function<void(uint32_t changes)> OnChanged;
    void Changed(uint32_t changes) const {
        if (OnChanged) OnChanged(changes);
    }

  private:
    TGraphListModel model_;
    std::array<TGraphLineList, kGraphTypeCount> kept_;
    TGraphType shown_ = kCartesianGraph;
};
