// TGraphView: the interactive picture of the work: its redraw (suspendable, coalesced while
// dragging), zooming, automatic windows, the zoom box, scroll bars, keys, hand tool and read-out.
#pragma once

#include <QImage>
#include <QObject>
#include <QPoint>
#include <cstdint>
#include <functional>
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
struct TPictureParts;
class TFocusPaintBox;
class TGraphToolbar;

class IGraphViewHost {
  public:
    virtual ~IGraphViewHost() = default;
    // The scatter plots of the picture, in drawing order (none until scatter plots are built).
    virtual std::vector<IScatterPlotLayer*> ScatterPlotLayers() { return {}; }
    virtual void ShowCoordinates(const QString& text) = 0;
    // What the read-out shows now (another command may have written its own text there).
    virtual QString ShownCoordinates() const = 0;
    virtual void ShowGraphPopup(const QPoint& globalPos) = 0;
    // After zooming, scrolling or an automatic window changed the bounds (the user's automatic
    // tick spacing adjusts the spacings here), and after every picture.
    virtual void BoundsStepped(TWindowSettings& /*settings*/, int /*width*/, int /*height*/) {}
    virtual void PictureDrawn(const TWindowSettings& /*settings*/, int /*width*/, int /*height*/) {}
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
    // What the picture shows: the shown graphs, the host's scatter plots, the layers.
    TPictureParts PictureParts() const;
    // Painted over the picture at every repaint (drawing objects move over it without a new
    // picture), and told of every new picture (they place themselves again).
    std::function<void(QPainter&)> OnPaintOverlay;
    std::function<void()> OnPictureRedrawn;

    void RedrawGraph();
    // Coalesces redraws of a drag or a fast wheel: one picture per pass of the event loop.
    void ScheduleRedraw();
    // Antialiased pictures from the next redraw on.
    void SetSmoothCurves(bool smooth) { smooth_ = smooth; }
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
    TAutoWindowInput AutoWindowInput() const;
    // The read-out for where the pointer is now, or none when it is not over the surface: after
    // a redraw by a key or a dialog the old text would be stale. A text that another command
    // wrote there since (a trace point, a result) is theirs and stays.
    void ShowReadout();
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
    int32_t pictureDpi_ = -1;  // the resolution picture_ was made for (TPictureScale::Dpi)
    TRedrawGate gate_;
    bool statusChanged_ = false;
    bool redrawScheduled_ = false;
    bool dirty_ = false;
    bool resettingBar_ = false;
    bool smooth_ = false;
    bool pointerInside_ = false;
    QPoint pointer_;
    QString readout_;  // what this view last wrote into the read-out

    bool zoomCaptured_ = false;
    bool zoomShown_ = false;
    QPoint zoomStart_, zoomCurrent_;
    bool handActive_ = false;
    QPoint handLast_;
};
