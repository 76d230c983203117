// TDrawingTextEdit: the in-place editor of a text box on the graph view. Without frame or
// margins and with lines |character height| + 3 apart, its text lies exactly where the box
// draws its own. It holds at most 255 characters as a status file stores them (a line break
// counts two) and only characters a status file can hold; Escape or Ctrl+Enter ask to finish.
#pragma once

#include <QTextEdit>
#include <string>

#include "drawing_font.h"
#include "graph_color.h"
#include "movable_label.h"

class TDrawingTextEdit : public QTextEdit {
    Q_OBJECT

  public:
    static constexpr int kMaxStoredLength = 255;

    explicit TDrawingTextEdit(QWidget* parent);

    // UTF-8 with "\n" between lines; setting it keeps the box's line spacing and alignment.
    std::string BoxText() const;
    void SetBoxText(const std::string& text);
    void SetBoxFont(const TDrawingFont& font);
    void SetFontColor(TColor color);
    void SetBackground(TColor color);
    void SetBoxAlignment(TTextAlign alignment);
    // Lies over the box: its text area is the box's rectangle, with room for the caret.
    void PlaceOver(const QRect& box);

    // Characters of the text as stored: a line break counts two.
    static int StoredLength(const QString& text);

  signals:
    void FinishRequested();
    // The focus went elsewhere in the program (not to a popup or another window).
    void Left();

  protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

  private:
    // The part of text that fits the room left and the code page; "" when nothing does.
    QString Fitting(const QString& text) const;
    void ApplyLineSpacing();

    TDrawingFont font_;
    TColor fontColor_ = kColorBlack;
    TColor background_ = kColorWhite;
    TTextAlign alignment_ = TTextAlign::Left;
};
