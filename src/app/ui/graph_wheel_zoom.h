// TGraphWheelZoom: the mouse wheel over the graph zooms around the point under the pointer; the
// redraws of a fast wheel are coalesced into one picture per pass of the event loop.
#pragma once

#include <QObject>

class QWidget;
class TGraphView;

class TGraphWheelZoom : public QObject {
    Q_OBJECT

  public:
    TGraphWheelZoom(TGraphView* view, QWidget* surface);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    TGraphView* view_;
    QWidget* surface_;
};
