// The interactive graph view: the off-screen picture and its redraw (suspendable, coalesced
// while dragging), zooming, automatic windows, the zoom box, scroll bars, arrow keys, the hand
// tool and the coordinate read-out. Holds the window settings of the main window.
#pragma once

#include <QImage>
#include <QObject>
#include <QPoint>
#include <vector>

#include "graph_info.h"
#include "auto_window.h"
#include "graph_mapping.h"
#include "mouse_mode.h"
#include "redraw_gate.h"
#include "view_bounds.h"
#include "window_settings.h"

class QMouseEvent;
class QKeyEvent;
class QPainter;
class QScrollBar;
class TFocusPaintBox;
class TGraphToolbar;

class IGraphViewHost {
  public:
    virtual ~IGraphViewHost() = default;
    virtual std::vector<TGraphInfo*> CurrentGraphs() = 0;
    virtual TGraphType CurrentGraphType() const = 0;
    virtual void UpdateMenus() = 0;
    virtual void ShowCoordinates(const QString& text) = 0;
    virtual void ShowGraphPopup(const QPoint& globalPos) = 0;
};

class TGraphView : public QObject {
    Q_OBJECT

  public:
    TGraphView(IGraphViewHost* host, TFocusPaintBox* box, QScrollBar* horz, QScrollBar* vert,
               TGraphToolbar* toolbar, QObject* parent = nullptr);

    // The view's settings; AnglesInDegrees and GraphType are filled in by GetWindowSettings.
    TWindowSettings& Settings() { return settings_; }
    const TWindowSettings& Settings() const { return settings_; }
    TWindowSettings GetWindowSettings() const;
    TViewBounds Bounds() const;
    void SetBounds(const TViewBounds& b);
    // Default values for every setting of the view.
    void ResetViewSettings() { settings_ = DefaultWindowSettings(); }

    void RedrawGraph();
    void SuspendRedraw() { gate_.Suspend(); }
    void ResumeRedraw();
    bool StatusChanged() const { return statusChanged_; }
    void SetStatusChanged(bool changed) { statusChanged_ = changed; }
    const QImage& GraphPicture() const { return picture_; }

    void ResetScrollOrigin();
    // Applies the automatic setting `tag` to the bounds and spacings (see TAutoWindow).
    bool ComputeAutoWindow(TViewBounds& bounds, int tag);
    // The same setting's bounds only; the view's spacings stay as they are (for dialogs, which
    // change nothing before OK).
    bool ComputeAutoBounds(TViewBounds& bounds, int tag) const;
    TGraphMapping Mapping() const;
    TMouseMode GetMouseMode() const;
    void SetMouseMode(TMouseMode mode);

    // Commands.
    void ZoomInButtonClick();
    void ZoomOutButtonClick();
    void ProportionalButtonClick() { AutoWindowSettingsClick(2); }
    void AutoWindowSettingsClick(int tag);
    void GridMenuItemClick();
    void AxesMenuItemClick();
    void BackgroundColorMenuItemClick();

    // Handlers of the surface and the bars.
    void GraphPaintBoxPaint(QPainter& painter);
    void GraphPaintBoxMouseDown(QMouseEvent* event);
    void GraphPaintBoxMouseMove(QMouseEvent* event);
    void GraphPaintBoxMouseUp(QMouseEvent* event);
    void GraphPaintBoxKeyDown(QKeyEvent* event);
    void GraphScrollBarScroll(QScrollBar* bar, int position, bool ended);

    // Zoom-box state, for tests and painting.
    bool ZoomRectShown() const { return zoomShown_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Coalesces redraws of a drag: one picture per pass of the event loop, the last one kept.
    void ScheduleRedraw();
    bool AutoWindow(TViewBounds& bounds, TAutoSpacing& spacing, int tag) const;
    void ApplyCursor();

    IGraphViewHost* host_;
    TFocusPaintBox* box_;
    QScrollBar* horz_;
    QScrollBar* vert_;
    TGraphToolbar* toolbar_;
    TWindowSettings settings_;
    TViewBounds scrollOrigin_;
    QImage picture_;
    TRedrawGate gate_;
    bool statusChanged_ = false;
    bool redrawScheduled_ = false;
    bool dirty_ = false;
    bool resettingBar_ = false;

    bool zoomCaptured_ = false;
    bool zoomShown_ = false;
    QPoint zoomStart_, zoomCurrent_;
    bool handActive_ = false;
    QPoint handLast_;
};
