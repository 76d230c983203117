/*
 * Lays out two sunken text panels side by side, a message panel that takes the spare width and a
 * coordinate panel resized to each new text.
 */
#include "status_area.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>

namespace {

QLabel* MakePanel(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setLineWidth(1);
    l->setIndent(2);
    l->setTextFormat(Qt::PlainText);
    return l;
}

}  // namespace

TStatusArea::TStatusArea(QWidget* parent) : QFrame(parent) {
    setObjectName("OuterStatusLine");
    setFixedHeight(kHeight);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    StatusLine = MakePanel(this, "StatusLine");
    // The message's own width is ignored, so a long message cannot force the window wider.
    StatusLine->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    CoordsPanel = MakePanel(this, "CoordsPanel");
    CoordsPanel->setFixedWidth(71);
    layout->addWidget(StatusLine, 1);
    layout->addWidget(CoordsPanel);
}

void TStatusArea::ShowMessage(const QString& text) {
    StatusLine->setText(text);
}

QString TStatusArea::Message() const {
    return StatusLine->text();
}

void TStatusArea::ShowCoordinates(const QString& text) {
    const int frame = CoordsPanel->frameWidth();
    // Text width plus both frames, both indents and 4 spare pixels: 60 + 2 + 4 + 4 = 70. A shorter
    // text narrows the panel again.
    const int width = CoordsPanel->fontMetrics().horizontalAdvance(text) + 2 * frame +
                      2 * CoordsPanel->indent() + 4;
    CoordsPanel->setFixedWidth(width);
    CoordsPanel->setText(text);
}
