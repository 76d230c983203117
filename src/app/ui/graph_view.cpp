/*
 * Keeps the graph as an off-screen picture and turns mouse, key, scroll-bar and toolbar input into
 * new view bounds. A typical command computes bounds from Bounds(), stores them with SetBounds(),
 * calls ResetScrollOrigin() and redraws, at once or through ScheduleRedraw(). The bounds live in
 * the work's own window settings, which the view holds by reference. RedrawGraph() paints the
 * picture, and the surface's paint handler copies it and adds the overlay and the zoom rectangle,
 * so a repaint needs no new picture. Scroll bars work with offsets from scrollOrigin_, which must
 * stay put while a bar is dragged.
 */
#include "graph_view.h"

#include <cmath>

#include <QApplication>
#include <QColorDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include "app_cursors.h"
#include "color_value.h"
#include "coord_readout.h"
#include "expr_settings.h"
#include "focus_paint_box.h"
#include "graph_toolbar.h"
#include "kx_draw.h"
#include "picture_output.h"
#include "picture_scale.h"
#include "render_graph.h"

namespace {

// The value is an offset from scrollOrigin_, not an absolute place: 0 in the middle means not
// scrolled, and the bar returns there after each finished scroll.
void SetUpBar(QScrollBar* bar) {
    bar->setRange(-100, 100);
    bar->setValue(0);
    bar->setPageStep(10);
    bar->setSingleStep(1);
    bar->setFocusPolicy(Qt::NoFocus);
}

}  // namespace

TGraphView::TGraphView(IGraphViewHost* host, TWork& work, TFocusPaintBox* box, QScrollBar* horz,
                       QScrollBar* vert, TGraphToolbar* toolbar, QObject* parent)
    : QObject(parent),
      host_(host),
      work_(work),
      box_(box),
      horz_(horz),
      vert_(vert),
      toolbar_(toolbar),
      settings_(work.Window) {
    box_->setMouseTracking(true);
    box_->setFocusPolicy(Qt::ClickFocus);
    box_->OnPaint = [this](QPainter& p, const QRect&) { GraphPaintBoxPaint(p); };
    box_->OnMouseDown = [this](QMouseEvent* e) { GraphPaintBoxMouseDown(e); };
    box_->OnMouseMove = [this](QMouseEvent* e) { GraphPaintBoxMouseMove(e); };
    box_->OnMouseUp = [this](QMouseEvent* e) { GraphPaintBoxMouseUp(e); };
    box_->OnKeyDown = [this](QKeyEvent* e) { GraphPaintBoxKeyDown(e); };
    box_->OnEnter = [] {};  // focus on the surface needs no action
    // Resize and Leave have no callback among those above, so eventFilter() picks them up.
    box_->installEventFilter(this);
    ApplyCursor();

    for (QScrollBar* bar : {horz_, vert_}) {
        SetUpBar(bar);
        // While the thumb is held the scroll is unfinished and sliderReleased completes it; a
        // click on an arrow or the trough has no slider down and is finished at once.
        connect(bar, &QScrollBar::valueChanged, this, [this, bar](int p) {
            if (!resettingBar_) GraphScrollBarScroll(bar, p, !bar->isSliderDown());
        });
        connect(bar, &QScrollBar::sliderReleased, this,
                [this, bar] { GraphScrollBarScroll(bar, bar->value(), true); });
    }
    connect(toolbar_->ZoomInButton, &QToolButton::clicked, this, &TGraphView::ZoomInButtonClick);
    connect(toolbar_->ZoomOutButton, &QToolButton::clicked, this, &TGraphView::ZoomOutButtonClick);
    connect(toolbar_->ProportionalButton, &QToolButton::clicked, this,
            &TGraphView::ProportionalButtonClick);
    connect(toolbar_, &TGraphToolbar::MouseModeChanged, this, &TGraphView::SetMouseMode);
}

TViewBounds TGraphView::Bounds() const {
    return {settings_.XMin, settings_.YMin, settings_.XMax, settings_.YMax};
}

// Writes straight into the work's settings and lets the host adjust the tick spacings to the new
// bounds. It does not redraw, so the caller must.
void TGraphView::SetBounds(const TViewBounds& b) {
    settings_.XMin = b.XMin;
    settings_.YMin = b.YMin;
    settings_.XMax = b.XMax;
    settings_.YMax = b.YMax;
    host_->BoundsStepped(settings_, box_->width(), box_->height());
}

void TGraphView::RedrawGraph() {
    // A refused request leaves dirty_ and the old picture as they are; ResumeRedraw() draws later
    // if the gate asks for it.
    if (!gate_.Request()) return;
    // Cleared before painting, so a pass still waiting from ScheduleRedraw() finds nothing left to
    // do.
    dirty_ = false;
    const int w = box_->width(), h = box_->height();
    // On a HiDPI screen the picture has the device's pixels, drawn with a larger DeviceScale.
    const TPictureScale scale = PictureScaleFor(w, h, box_->devicePixelRatioF());
    // The picture keeps its memory while its size and resolution stay: the redraws of a drag
    // repaint it instead of allocating a new one each time (a copy held elsewhere detaches).
    const QSize size(std::max(scale.Width, 1), std::max(scale.Height, 1));
    if (picture_.size() != size || pictureDpi_ != scale.Dpi) {
        picture_ = QImage(size, QImage::Format_RGB32);
        pictureDpi_ = scale.Dpi;
        if (scale.Dpi > 0) {
            // Dots per inch become dots per metre: 96 / 0.0254 is 3779.5, rounded to 3780.
            const int dotsPerMeter = static_cast<int>(std::lround(scale.Dpi / 0.0254));
            picture_.setDotsPerMeterX(dotsPerMeter);
            picture_.setDotsPerMeterY(dotsPerMeter);
        }
    }
    picture_.setDevicePixelRatio(1);  // painted in device pixels, shown at scale.Ratio below
    picture_.fill(ToQColor(settings_.BackgroundColor));
    const TWindowSettings settings = work_.PictureSettings();
    {
        // The inner scope ends the surface before the picture's pixel ratio is changed below.
        TKxDraw surface(&picture_);
        const TPictureParts parts = PictureParts();
        TPictureTarget target;
        target.Smooth = smooth_;
        // Drawing objects are painted live over this picture (OnPaintOverlay).
        target.DrawingObjects = false;
        PaintPicture(parts.Content(), surface, scale.Width, scale.Height, settings, target);
    }
    // Shown at the view's size: the painter maps the device pixels onto it.
    picture_.setDevicePixelRatio(scale.Ratio);
    gate_.Drawn();
    // Listeners place their objects for the new bounds before the repaint; update() merely queues
    // it, so the overlay is painted with the new places.
    if (OnPictureRedrawn) OnPictureRedrawn();
    statusChanged_ = true;
    box_->update();
    if (host_->ShownCoordinates() == readout_) ShowReadout();
    host_->PictureDrawn(settings, w, h);
}

void TGraphView::ShowReadout() {
    // The rectangle is tested too, because a drag with a button held reports positions outside the
    // surface, and a resize can leave the last position outside.
    if (!pointerInside_ || !box_->rect().contains(pointer_)) {
        readout_.clear();
    } else {
        const TGraphMapping map = Mapping();
        readout_ = QString::fromStdString(
            CoordinateText(map.PixelToWorldX(pointer_.x()), map.PixelToWorldY(pointer_.y()),
                           work_.ShownType(), settings_.GridInDegrees));
    }
    host_->ShowCoordinates(readout_);
}

TPictureParts TGraphView::PictureParts() const {
    return {work_.ShownGraphs(), host_->ScatterPlotLayers(), layers_};
}

void TGraphView::ResumeRedraw() {
    if (gate_.Resume()) RedrawGraph();
}

// The zero timer fires once control is back in the event loop. Calls made before that find
// redrawScheduled_ set and just keep dirty_ true, so ten mouse moves in one pass give one picture.
void TGraphView::ScheduleRedraw() {
    dirty_ = true;
    if (redrawScheduled_) return;
    redrawScheduled_ = true;
    QTimer::singleShot(0, this, [this] {
        // Reset before drawing, so that a request raised by the redraw itself gets a timer of its
        // own.
        redrawScheduled_ = false;
        if (dirty_) RedrawGraph();
    });
}

void TGraphView::ResetScrollOrigin() {
    scrollOrigin_ = Bounds();
}

TAutoWindowInput TGraphView::AutoWindowInput() const {
    TAutoWindowInput input;
    input.Width = box_->width();
    input.Height = box_->height();
    input.Degrees = Degrees;
    input.Scatter = work_.ScatterPoints();
    return input;
}

// Changes the caller's bounds, not the view's: the caller passes them on to SetBounds(). The
// spacings go into the settings directly, and just for the default and trigonometric choices; for
// the others the computed spacings are dropped.
bool TGraphView::ComputeAutoWindow(TViewBounds& bounds, TAutoWindow choice) {
    TAutoSpacing spacing{settings_.XScl, settings_.YScl, settings_.LabelTicks,
                         settings_.LabelEvery};
    const bool changed = ::ComputeAutoWindow(bounds, spacing, choice, AutoWindowInput());
    if (changed && (choice == awDefault || choice == awTrigonometric)) {
        settings_.XScl = spacing.XScl;
        settings_.YScl = spacing.YScl;
        settings_.LabelEvery = spacing.LabelEvery;
    }
    return changed;
}

TGraphMapping TGraphView::Mapping() const {
    return TGraphMapping(settings_, box_->width(), box_->height());
}

TMouseMode TGraphView::GetMouseMode() const {
    return toolbar_->MouseMode();
}

// Also the slot for a click on the toolbar. Checking the button again emits no MouseModeChanged,
// so this does not loop.
void TGraphView::SetMouseMode(TMouseMode mode) {
    toolbar_->SetMouseMode(mode);
    ApplyCursor();
}

void TGraphView::ApplyCursor() {
    switch (toolbar_->MouseMode()) {
        case TMouseMode::ZoomBox:
            box_->setCursor(MagnifyingGlassCursor());
            break;
        case TMouseMode::Scroll:
            box_->setCursor(HandCursor());
            break;
        case TMouseMode::Text:
            box_->setCursor(Qt::IBeamCursor);
            break;
        default:
            box_->setCursor(Qt::CrossCursor);
            break;
    }
}

void TGraphView::ZoomInButtonClick() {
    SetBounds(ZoomedIn(Bounds()));
    ResetScrollOrigin();
    RedrawGraph();
}

void TGraphView::ZoomOutButtonClick() {
    SetBounds(ZoomedOut(Bounds()));
    ResetScrollOrigin();
    RedrawGraph();
}

void TGraphView::AutoWindowSettingsClick(TAutoWindow choice) {
    TViewBounds b = Bounds();
    if (!ComputeAutoWindow(b, choice)) return;
    SetBounds(b);
    ResetScrollOrigin();
    RedrawGraph();
}

void TGraphView::BackgroundColorMenuItemClick() {
    const QColor chosen = QColorDialog::getColor(ToQColor(settings_.BackgroundColor),
                                                 box_->window(), QStringLiteral("Color"));
    // A cancelled dialog returns an invalid colour.
    if (!chosen.isValid()) return;
    settings_.BackgroundColor = FromQColor(chosen);
    // Reported through the work rather than drawn here; its change callback brings the redraw.
    work_.Changed(wcPicture);
}

void TGraphView::GraphPaintBoxPaint(QPainter& painter) {
    const QRect area = box_->rect();
    const QSizeF shown = picture_.deviceIndependentSize();
    // The picture can be smaller than the surface while redraws are suspended; the uncovered part
    // gets the background colour.
    if (picture_.isNull() || shown.width() < area.width() || shown.height() < area.height())
        painter.fillRect(area, ToQColor(settings_.BackgroundColor));
    if (!picture_.isNull()) painter.drawImage(0, 0, picture_);
    if (OnPaintOverlay) OnPaintOverlay(painter);
    if (zoomShown_) {
        // The rubber band inverts what lies under it, so it shows on every background.
        painter.save();
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // The drag may run up or to the left, which would give a negative width or height.
        painter.drawRect(QRect(zoomStart_, zoomCurrent_).normalized());
        painter.restore();
    }
}

void TGraphView::GraphPaintBoxMouseDown(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::RightButton) {
        if (zoomShown_) {
            zoomShown_ = false;
            box_->update();
        }
        // With the capture dropped, the later button release does not zoom.
        zoomCaptured_ = false;  // the popup takes the mouse
        host_->ShowGraphPopup(box_->mapToGlobal(pos));
        return;
    }
    box_->setFocus();
    switch (GetMouseMode()) {
        case TMouseMode::ZoomBox:
            zoomCaptured_ = true;
            // The rectangle appears with the first move to another pixel, so a plain click never
            // shows it.
            zoomShown_ = false;
            zoomStart_ = zoomCurrent_ = pos;
            break;
        case TMouseMode::Scroll:
            handActive_ = true;
            handLast_ = pos;
            break;
        default:
            break;  // no drawing objects to deselect or create yet
    }
}

void TGraphView::GraphPaintBoxMouseMove(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    ApplyCursor();
    pointer_ = pos;
    pointerInside_ = true;
    ShowReadout();
    if (handActive_) {
        // Each move scrolls by the step since the last one, so handLast_ must advance together
        // with the bounds. A pointer going from 100 to 110 to 115 scrolls by 10 and then by 5;
        // with handLast_ left at 100 it would scroll by 10 and 15.
        SetBounds(HandScrolled(Bounds(), box_->width(), box_->height(), handLast_.x(),
                               handLast_.y(), pos.x(), pos.y()));
        handLast_ = pos;
        ScheduleRedraw();
    } else if (zoomCaptured_ && pos != zoomCurrent_) {
        zoomCurrent_ = pos;
        zoomShown_ = true;
        box_->update();
    }
}

void TGraphView::GraphPaintBoxMouseUp(QMouseEvent* event) {
    if (handActive_) {
        handActive_ = false;
        ResetScrollOrigin();
        if (dirty_) RedrawGraph();  // the last step of the drag is never dropped
    }
    if (!zoomCaptured_) return;
    zoomCaptured_ = false;
    // The zoom box serves for one drag; the arrow returns even when the box is rejected below.
    SetMouseMode(TMouseMode::Arrow);
    if (zoomShown_) {
        zoomShown_ = false;
        box_->update();
    }
    const QPoint end = event->position().toPoint();
    TViewBounds b;
    if (!ZoomBoxWindow(Bounds(), box_->width(), box_->height(), zoomStart_.x(), zoomStart_.y(),
                       end.x(), end.y(), b)) {
        // A rejected box leaves the bounds and the picture unchanged.
        QApplication::beep();
        return;
    }
    SetBounds(b);
    ResetScrollOrigin();
    RedrawGraph();
}

void TGraphView::GraphPaintBoxKeyDown(QKeyEvent* event) {
    TScrollKey key;
    switch (event->key()) {
        case Qt::Key_Left:
            key = TScrollKey::Left;
            break;
        case Qt::Key_Right:
            key = TScrollKey::Right;
            break;
        case Qt::Key_Up:
            key = TScrollKey::Up;
            break;
        case Qt::Key_Down:
            key = TScrollKey::Down;
            break;
        default:
            // Ignored keys go on to the parent widget.
            event->ignore();
            return;
    }
    SetBounds(ScrolledByKey(Bounds(), key));
    ResetScrollOrigin();
    RedrawGraph();
}

// Positions count from scrollOrigin_, not from the current bounds: a drag that reports 5 and then
// 8 ends 8 steps away, not 13.
void TGraphView::GraphScrollBarScroll(QScrollBar* bar, int position, bool ended) {
    SetBounds(bar == horz_ ? ScrolledHorizontally(scrollOrigin_, position)
                           : ScrolledVertically(scrollOrigin_, position));
    if (!ended) {
        ScheduleRedraw();
        return;
    }
    RedrawGraph();
    // setValue(0) emits valueChanged. Unguarded, it would come back here as a finished scroll to 0
    // and put the bounds back to the old origin, which is replaced just after.
    resettingBar_ = true;
    bar->setValue(0);
    resettingBar_ = false;
    ResetScrollOrigin();
}

bool TGraphView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == box_ && event->type() == QEvent::Resize) RedrawGraph();
    // The read-out text stays for now; the next redraw clears it if it is still this view's own.
    if (watched == box_ && event->type() == QEvent::Leave) pointerInside_ = false;
    return QObject::eventFilter(watched, event);
}
