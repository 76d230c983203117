// TColorButton: the swatch glyph follows the button's height, so it is rebuilt on every resize.
#include "color_button.h"

#include <QColorDialog>
#include <QPainter>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

#include "color_value.h"

TColorButton::TColorButton(QWidget* parent) : TColorButton(QString(), parent) {}

TColorButton::TColorButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    RebuildGlyph();
}

// Drops the top byte, so 0xFF123456 is stored as 0x123456 and Color stays within 0x00BBGGRR.
void TColorButton::SetColor(uint32_t color) {
    color_ = color & 0xFFFFFF;
    RebuildGlyph();
}

void TColorButton::RebuildGlyph() {
    // Leaves 6 pixels of the height free. At side 5 the frame still encloses one coloured pixel;
    // below that there is no room for colour, so the icon is removed.
    const int side = height() - 6;
    if (side < 5) {
        glyph_ = QPixmap();
        setIcon(QIcon());
        return;
    }
    glyph_ = QPixmap(side, side);
    glyph_.fill(palette().color(QPalette::Button));
    {
        // The inner block ends the painter before the pixmap is copied into the icon.
        QPainter painter(&glyph_);
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.setBrush(Qt::NoBrush);
        // A one-pixel pen covers one pixel more than the given size. With side 20 the frame runs
        // from 1 to 18 and the fill from 2 to 17, leaving an outer pixel in the button's colour.
        painter.drawRect(1, 1, side - 3, side - 3);
        painter.fillRect(2, 2, side - 4, side - 4, ToQColor(color_));
    }
    setIcon(QIcon(glyph_));
    setIconSize(QSize(side, side));
}

void TColorButton::resizeEvent(QResizeEvent* event) {
    QPushButton::resizeEvent(event);
    // The glyph depends on the height alone, so a change of width needs no redrawing.
    if (event->size().height() != event->oldSize().height()) RebuildGlyph();
}

QSize TColorButton::sizeHint() const {
    ensurePolished();
    QStyleOptionButton option;
    initStyleOption(&option);
    option.icon = QIcon();
    option.iconSize = QSize();
    // A button without text is measured as if it had two letters, which gives it a normal text
    // height.
    const QString shown = text().isEmpty() ? QStringLiteral("XX") : text();
    QSize size = style()->sizeFromContents(QStyle::CT_PushButton, &option,
                                           fontMetrics().size(Qt::TextShowMnemonic, shown), this);
    // Adds the width of the glyph at the hinted height plus 4: a height of 26 adds 20 + 4 = 24.
    size.rwidth() += std::max(0, size.height() - 6) + 4;
    return size;
}

// The signal follows SetColor, so receivers already see the new colour in Color(). Confirming the
// same colour emits it too.
bool TColorButton::ChooseColor() {
    std::optional<uint32_t> chosen;
    if (chooser_) {
        chosen = chooser_(color_, window());
    } else {
        const QColor c = QColorDialog::getColor(ToQColor(color_), window());
        if (c.isValid()) chosen = FromQColor(c);
    }
    if (!chosen) return false;
    SetColor(*chosen);
    emit colorChanged(color_);
    return true;
}
