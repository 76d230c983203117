// The in-place editor of text boxes: it draws its text exactly where the box draws its own,
// holds at most 255 stored characters of the file's code page, and asks to finish on Escape
// or Ctrl+Enter while Enter starts a new line.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include "drawing_text_edit.h"
#include "kx_draw.h"
#include "movable_label.h"

namespace {

// The top row of ink of each line of black text, and the leftmost column.
std::vector<int> LineTops(const QImage& image, int x0, int x1) {
    std::vector<int> tops;
    // A line of text is a run of rows with ink, and only the first row of a run is recorded. If
    // rows 12 to 22 and 28 to 38 have ink, the result is 12 and 28. Lines whose ink touches
    // without a blank row between them would count as one.
    bool inLine = false;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = x0; x < x1 && !ink; ++x) ink = qGray(image.pixel(x, y)) < 128;
        if (ink && !inLine) tops.push_back(y);
        inLine = ink;
    }
    return tops;
}

TEST(DrawingTextEdit, TheTextLiesExactlyWhereTheBoxDrawsIt) {
    for (int pixels : {13, 20}) {
        TMovableLabel box;
        TDrawingFont font;
        font.PixelSize = pixels;
        box.SetFont(font);
        box.SetText("Tj\n(0)\nTj");
        box.SetPosition(10, 10);
        QImage painted(200, 120, QImage::Format_RGB32);
        painted.fill(Qt::white);
        {
            // The inner block ends the painter before the image is read.
            QPainter painter(&painted);
            TKxDraw surface(painter);
            box.Paint(surface, painter);
        }
        // The host is declared before the editor, so the editor is destroyed first and leaves its
        // parent. The other way round, the host would try to delete a child that lives on the
        // stack.
        QWidget host;
        host.resize(200, 120);
        TDrawingTextEdit editor(&host);
        editor.SetBoxFont(font);
        editor.SetBoxText(box.Text());
        editor.PlaceOver(box.BoundsRect());
        editor.show();
        QImage typed(200, 120, QImage::Format_RGB32);
        typed.fill(Qt::white);
        {
            QPainter painter(&typed);
            // Drawing the editor at its own position in the host gives both images the same
            // coordinates, so the rows can be compared without a shift.
            editor.render(&painter, editor.pos());
        }
        const std::vector<int> want = LineTops(painted, 10, 10 + box.Width());
        // Three runs must be found before the comparison means anything; two images without ink
        // would be equal as well.
        ASSERT_EQ(want.size(), 3u);
        EXPECT_EQ(LineTops(typed, 10, 10 + box.Width()), want) << pixels;
    }
}

TEST(DrawingTextEdit, EnterStartsALineEscapeAndCtrlEnterAskToFinish) {
    QWidget host;
    TDrawingTextEdit editor(&host);
    host.show();
    editor.show();
    editor.setFocus();
    QSignalSpy finish(&editor, &TDrawingTextEdit::FinishRequested);
    QTest::keyClicks(&editor, "a");
    QTest::keyClick(&editor, Qt::Key_Return);
    QTest::keyClicks(&editor, "b");
    EXPECT_EQ(editor.BoxText(), "a\nb");
    EXPECT_EQ(finish.count(), 0);
    QTest::keyClick(&editor, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClick(&editor, Qt::Key_Escape);
    // The editor just sends the signal, once for each key. It neither closes nor changes its text,
    // which is left to the receiver.
    EXPECT_EQ(finish.count(), 2);
    EXPECT_EQ(editor.BoxText(), "a\nb");
    EXPECT_FALSE(editor.focusPolicy() & Qt::TabFocus) << "Tab passes it by";
}

TEST(DrawingTextEdit, HoldsAtMost255StoredCharactersOfTheCodePage) {
    QWidget host;
    TDrawingTextEdit editor(&host);
    host.show();
    editor.show();
    editor.setFocus();
    // A line break counts as two stored characters: 252 + 2 = 254. One more letter fills the limit
    // of 255, and both the next letter and a new line are then refused.
    editor.SetBoxText(std::string(252, 'x') + "\n");  // 254 stored
    editor.moveCursor(QTextCursor::End);
    QTest::keyClicks(&editor, "y");
    EXPECT_EQ(TDrawingTextEdit::StoredLength(editor.toPlainText()), 255);
    QTest::keyClicks(&editor, "z");
    QTest::keyClick(&editor, Qt::Key_Return);
    EXPECT_EQ(editor.BoxText(), std::string(252, 'x') + "\ny");

    editor.SetBoxText("");
    // The accented letter exists in the code page and stays, while the character after the space
    // does not and is dropped without taking its neighbours along.
    QApplication::clipboard()->setText(QString::fromUtf8("caf\xC3\xA9 \xE4\xB8\xAD!"));
    editor.paste();
    EXPECT_EQ(editor.BoxText(), "caf\xC3\xA9 !") << "what a status file cannot hold is left out";
    // Typing is another way in than pasting, so it is tried as well. The event carries the
    // character as its text, with no key code.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("\xE4\xB8\xAD"));
    QApplication::sendEvent(&editor, &press);
    EXPECT_EQ(editor.BoxText(), "caf\xC3\xA9 !");
}

}  // namespace
