// The in-place editor of text boxes.
#include "drawing_text_edit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPalette>
#include <QTextBlock>
#include <QTextCursor>

#include "code_page.h"
#include "color_value.h"

TDrawingTextEdit::TDrawingTextEdit(QWidget* parent) : QTextEdit(parent) {
    setObjectName("DrawingTextEdit");
    setAcceptRichText(false);
    setFrameShape(QFrame::NoFrame);
    setLineWrapMode(QTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setViewportMargins(0, 0, 0, 0);
    document()->setDocumentMargin(0);
    setTabChangesFocus(true);
    setFocusPolicy(Qt::ClickFocus);  // Tab passes it by
    hide();
}

// Line breaks are already in size() once, and the count adds them a second time: "ab\ncd" has 5
// characters and gives 6.
int TDrawingTextEdit::StoredLength(const QString& text) {
    return static_cast<int>(text.size() + text.count(QLatin1Char('\n')));
}

std::string TDrawingTextEdit::BoxText() const {
    return toPlainText().toStdString();
}

// Spacing and alignment belong to the paragraphs, so paragraphs made from new text need both
// again; font_ and alignment_ keep the values to reapply.
void TDrawingTextEdit::SetBoxText(const std::string& text) {
    setPlainText(QString::fromStdString(text));
    ApplyLineSpacing();
    SetBoxAlignment(alignment_);
}

// The font goes to the widget, the document default, the characters already there and the format
// of what is typed next. An empty box has no characters to merge into, so it depends on the other
// three. Line spacing comes last because it is computed from font_.
void TDrawingTextEdit::SetBoxFont(const TDrawingFont& font) {
    font_ = font;
    const QFont q = ToQFont(font);
    setFont(q);
    document()->setDefaultFont(q);
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    QTextCharFormat format;
    format.setFont(q);
    all.mergeCharFormat(format);
    setCurrentFont(q);
    ApplyLineSpacing();
}

void TDrawingTextEdit::SetFontColor(TColor color) {
    fontColor_ = color;
    QPalette p = palette();
    p.setColor(QPalette::Text, ToQColor(color));
    setPalette(p);
}

void TDrawingTextEdit::SetBackground(TColor color) {
    background_ = color;
    QPalette p = palette();
    p.setColor(QPalette::Base, ToQColor(color));
    setPalette(p);
}

void TDrawingTextEdit::SetBoxAlignment(TTextAlign alignment) {
    alignment_ = alignment;
    const Qt::Alignment a = alignment == TTextAlign::Right    ? Qt::AlignRight
                            : alignment == TTextAlign::Center ? Qt::AlignHCenter
                                                              : Qt::AlignLeft;
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(a);
    all.mergeBlockFormat(format);
    QTextCursor c = textCursor();
    c.mergeBlockFormat(format);
    setTextCursor(c);
}

// Every line as high as the box's line spacing, so line j starts j (|h| + 3) below the top.
void TDrawingTextEdit::ApplyLineSpacing() {
    QTextBlockFormat format;
    // A fixed height overrides the font's own line metrics: PixelSize 13 gives lines of 16, so the
    // third line starts at 32.
    format.setLineHeight(font_.PixelSize + 3, QTextBlockFormat::FixedHeight);
    format.setTopMargin(0);
    format.setBottomMargin(0);
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(format);
    QTextCursor c = textCursor();
    c.mergeBlockFormat(format);
    setTextCursor(c);
}

// Needs SetBoxFont first, since the least height is one line of font_; without that minimum a flat
// box would leave no full line to type in.
void TDrawingTextEdit::PlaceOver(const QRect& box) {
    const int caret = 2;
    setGeometry(box.left(), box.top(), box.width() + caret,
                std::max(box.height(), font_.PixelSize + 3));
}

// Characters the code page lacks are skipped at no cost, but the first one that exceeds the room
// ends the copy. With room 2, "a\nb" gives "a": the break would bring the total to 3, and b is not
// tried.
QString TDrawingTextEdit::Fitting(const QString& text) const {
    const QTextCursor c = textCursor();
    // The selection is about to be replaced, so its length is given back: 250 stored with 10
    // selected leaves 15. Qt returns breaks in a selection as paragraph separators, which must
    // become "\n" to count two.
    const int room = kMaxStoredLength - StoredLength(toPlainText()) +
                     StoredLength(c.selectedText().replace(QChar::ParagraphSeparator, '\n'));
    QString out;
    int used = 0;
    for (const QChar ch : text) {
        const QString one(ch == QChar::ParagraphSeparator || ch == '\r' ? QChar('\n') : ch);
        if (one != QLatin1String("\n") && !Utf8ToCodePage(one.toStdString())) continue;
        const int cost = StoredLength(one);
        if (used + cost > room) break;
        used += cost;
        out += one;
    }
    return out;
}

void TDrawingTextEdit::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (event->key() == Qt::Key_Escape || (enter && (event->modifiers() & Qt::ControlModifier))) {
        emit FinishRequested();
        return;
    }
    const QString typed = enter ? QStringLiteral("\n") : event->text();
    // Arrows, Backspace and the like carry no printable text and skip the length check, so they
    // still work in a full box.
    const bool inserts = !typed.isEmpty() && (enter || typed.at(0).isPrint());
    // Refused before anything is inserted: at 254 stored characters with no selection a letter
    // still fits, but Enter costs two and only beeps.
    if (inserts && Fitting(typed) != typed) {
        QApplication::beep();
        return;
    }
    if (enter) {
        // Shift+Enter would start a line inside the paragraph; every line is a block here.
        textCursor().insertBlock();
        ensureCursorVisible();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void TDrawingTextEdit::focusOutEvent(QFocusEvent* event) {
    QTextEdit::focusOutEvent(event);
    // Its own context menu or a switch to another application does not end the editing.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
        return;
    // An editor that is already hidden has no editing left to end.
    if (isVisible()) emit Left();
}

// Replaces the base insertion so that pasted text passes the same limit as typed text. What fits
// is inserted, and a result shorter than the source beeps, because Fitting yields at most one
// character for each one it reads.
void TDrawingTextEdit::insertFromMimeData(const QMimeData* source) {
    if (!source->hasText()) return;
    const QString fits = Fitting(source->text());
    if (fits.size() < source->text().size()) QApplication::beep();
    textCursor().insertText(fits);
}
