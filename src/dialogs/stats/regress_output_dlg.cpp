// TRegressOutputDlg: the memo and its Ok button.
#include "regress_output_dlg.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TRegressOutputDlg::TRegressOutputDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("RegressOutputDlg"));
    setModal(true);
    Memo = new QPlainTextEdit(this);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setReadOnly(true);
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The report lines its numbers up in columns: a fixed-pitch font keeps them so.
    QFont fixed(QStringLiteral("Monospace"));
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setFixedPitch(true);
    Memo->setFont(fixed);
    const QFontMetrics metrics(fixed);
    // setTabStopDistance takes pixels, so the distance is 8 times the width of one space: with a
    // 9-pixel space, a tab stop falls every 72 pixels, which is column 8, 16 and so on.
    Memo->setTabStopDistance(8 * metrics.horizontalAdvance(QLatin1Char(' ')));
    Memo->setMinimumSize(58 * metrics.horizontalAdvance(QLatin1Char('x')), 12 * metrics.height());
    OKBtn = new QPushButton(QStringLiteral("Ok"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OKBtn);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Memo, 1);
    layout->addLayout(buttons);
}

// Joins the lines with newlines and replaces the whole text at once, so no trailing empty line
// appears and an empty vector clears the memo. The button takes the focus last, so that Enter or
// Space closes the report straight away.
void TRegressOutputDlg::SetReport(const std::string& caption,
                                  const std::vector<std::string>& lines) {
    setWindowTitle(QString::fromStdString(caption));
    QStringList text;
    for (const std::string& line : lines) text << QString::fromStdString(line);
    Memo->setPlainText(text.join(QLatin1Char('\n')));
    OKBtn->setFocus();
}

QString TRegressOutputDlg::MemoText() const {
    return Memo->toPlainText();
}

// A plain F1 is consumed here even when no HelpHook is set. Every other key goes on to QDialog,
// which gives Enter and Escape their usual meaning, so that call must stay.
void TRegressOutputDlg::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        if (HelpHook) HelpHook(kHelpContext);
        return;
    }
    QDialog::keyPressEvent(event);
}
