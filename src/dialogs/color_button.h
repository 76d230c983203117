// TColorButton: a push button whose glyph is a framed swatch of its colour, with the colour
// dialog preset to that colour one call away.
#pragma once

#include <QPixmap>
#include <QPushButton>
#include <cstdint>
#include <functional>
#include <optional>

class TColorButton : public QPushButton {
    Q_OBJECT

  public:
    // Asked for a new colour, preset with the current one; nothing when the user cancels.
    using TColorChooser = std::function<std::optional<uint32_t>(uint32_t initial, QWidget* parent)>;

    explicit TColorButton(QWidget* parent = nullptr);
    TColorButton(const QString& text, QWidget* parent = nullptr);

    // 0x00BBGGRR.
    uint32_t Color() const { return color_; }
    // Rebuilds the glyph.
    virtual void SetColor(uint32_t color);

    // Opens the colour dialog preset with Color(); if the user confirms, the button takes the
    // chosen colour, emits colorChanged and the result is true.
    bool ChooseColor();
    // Replaces the colour dialog (tests, or an owner with its own custom colours).
    void SetColorChooser(TColorChooser chooser) { chooser_ = std::move(chooser); }

    const QPixmap& Glyph() const { return glyph_; }
    // As tall as a plain text button, so that the glyph (which follows the height) cannot make
    // the button grow.
    QSize sizeHint() const override;

  signals:
    void colorChanged(uint32_t color);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void RebuildGlyph();

    uint32_t color_ = 0;
    QPixmap glyph_;
    TColorChooser chooser_;
};
