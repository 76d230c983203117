// Small helpers of the widget tests: finding children by objectName and waiting for activation.
#pragma once

#include <QAbstractButton>
#include <QPushButton>
#include <QStringList>
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <ostream>

#include "number_edit.h"

// Readable failure messages for texts.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

template <typename T>
T* Child(QWidget* parent, const char* name) {
    T* child = parent->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// Shows the window and makes it the active one, so that focus changes deliver focus events.
inline void ShowActive(QWidget* window) {
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

// Clicks near the left end, where check boxes and radio buttons have their indicator: a button
// stretched by its layout does not react to clicks beyond its caption.
inline void Click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// A settings dialog under test, with its error box collected instead of shown.
template <typename Dialog>
class DialogTest : public ::testing::Test {
  protected:
    TNumberEdit* Field(const char* name) { return Child<TNumberEdit>(&dlg, name); }
    // Replaces the field's text by typing, as a user would.
    void Type(const char* name, const QString& text) {
        TNumberEdit* field = Field(name);
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
    }
    void ClickOk() { Click(Child<QPushButton>(&dlg, "OKBtn")); }

    Dialog dlg;
    QStringList errors;
};
