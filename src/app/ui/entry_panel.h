// The entry strip under the graph list: colour button, Visible box and the entry fields, with
// a page for Y(x)=/R(t)= and a page for the two parametric fields. Positions follow the width.
#pragma once

#include <QFrame>

class QCheckBox;
class QLabel;
class QLineEdit;
class QStackedWidget;
class TColorButton;

class TExpressionEntryPanel : public QFrame {
    Q_OBJECT

  public:
    static constexpr int kMaxEntryLength = 255;
    static constexpr int kFunctionPage = 0;
    static constexpr int kParametricPage = 1;

    explicit TExpressionEntryPanel(QWidget* parent = nullptr);

    // As high as an entry field plus 8, but at least as high as the colour button plus 8.
    int StripHeight() const;
    // Places the controls for the current width and label texts.
    void Arrange();

    TColorButton* GraphColorButton;
    QCheckBox* GraphVisibleCheckBox;
    QStackedWidget* ExpressionEntryNotebook;
    QLabel* FuncGraphTypeLabel;
    QLineEdit* FuncEntryField;
    QLabel* ParXLabel;
    QLineEdit* ParXEdit;
    QLabel* ParYLabel;
    QLineEdit* ParYEdit;

  protected:
    void resizeEvent(QResizeEvent* event) override;
};
