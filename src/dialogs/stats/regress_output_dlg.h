// TRegressOutputDlg: the report of one regression in a read-only text box whose fixed-pitch
// font and tab stops keep the report's columns in line.
#pragma once

#include <QDialog>
#include <QString>
#include <string>
#include <vector>

#include "help_context.h"
#include "help_hook.h"

class QPlainTextEdit;
class QPushButton;

class TRegressOutputDlg : public QDialog {
    Q_OBJECT

  public:
    static constexpr int kHelpContext = hcRegression;

    explicit TRegressOutputDlg(QWidget* parent = nullptr);

    // The caption and the memo's lines (UTF-8), replacing what was shown before.
    void SetReport(const std::string& caption, const std::vector<std::string>& lines);
    QString MemoText() const;

    THelpHook HelpHook;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QPlainTextEdit* Memo;
    QPushButton* OKBtn;
};
