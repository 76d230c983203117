// TGraphView: the interactive picture of the work: its redraw (suspendable, coalesced while
// dragging), zooming, automatic windows, the zoom box, scroll bars, keys, hand tool and read-out.
#pragma once

#include <QImage>
#include <QObject>
#include <QPoint>
#include <vector>

#include "auto_window.h"
#include "graph_info.h"
#include "graph_mapping.h"
#include "mouse_mode.h"
#include "redraw_gate.h"
#include "view_bounds.h"
#include "window_settings.h"
#include "work.h"

class QMouseEvent;
class QKeyEvent;
class QPainter;
class QScrollBar;
class IPictureLayer;
class IScatterPlotLayer;
class TFocusPaintBox;
class TGraphToolbar;

class IGraphViewHost {
  public:
    virtual ~IGraphViewHost() = default;
    // The scatter plots of the picture, in drawing order (none until scatter plots are built).
    virtual std::vector<IScatterPlotLayer*> ScatterPlotLayers() { return {}; }
    virtual void ShowCoordinates(const QString& text) = 0;
    virtual void ShowGraphPopup(const QPoint& globalPos) = 0;
};

class TGraphView : public QObject {
    Q_OBJECT

  public:
    TGraphView(IGraphViewHost* host, TWork& work, TFocusPaintBox* box, QScrollBar* horz,
               QScrollBar* vert, TGraphToolbar* toolbar, QObject* parent = nullptr);

    // The work's window settings, which the view shows and changes.
    TWindowSettings& Settings() { return settings_; }
    const TWindowSettings& Settings() const { return settings_; }
    TViewBounds Bounds() const;
    void SetBounds(const TViewBounds& b);
    // Layers painted over the graphs, in order; the caller keeps them alive.
    void AddPictureLayer(IPictureLayer* layer) { layers_.push_back(layer); }

    void RedrawGraph();
    void SuspendRedraw() { gate_.Suspend(); }
    void ResumeRedraw();
    bool StatusChanged() const { return statusChanged_; }
    void SetStatusChanged(bool changed) { statusChanged_ = changed; }
    const QImage& GraphPicture() const { return picture_; }

    void ResetScrollOrigin();
    // Applies the automatic setting to the bounds and spacings.
    bool ComputeAutoWindow(TViewBounds& bounds, TAutoWindow choice);
    TGraphMapping Mapping() const;
    TMouseMode GetMouseMode() const;
    void SetMouseMode(TMouseMode mode);

    // Commands.
    void ZoomInButtonClick();
    void ZoomOutButtonClick();
    void ProportionalButtonClick() { AutoWindowSettingsClick(awProportional); }
    void AutoWindowSettingsClick(TAutoWindow choice);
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
    TAutoWindowInput AutoWindowInput() const;
    void ApplyCursor();

    IGraphViewHost* host_;
    TWork& work_;
    TFocusPaintBox* box_;
    QScrollBar* horz_;
    QScrollBar* vert_;
    TGraphToolbar* toolbar_;
    TWindowSettings& settings_;  // the work's
    std::vector<IPictureLayer*> layers_;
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
