/*
 * Builds the entry strip and lays its controls out by hand, without Qt layouts. The constructor
 * creates both notebook pages and the shared colour button and check box, then fixes the strip's
 * height from their sizes. After that a resize leads to Arrange, which works from left to right,
 * each position depending on the width of what stands before it. The pages cover the entire strip,
 * so coordinates inside a page and in the panel are the same.
 */
#include "entry_panel.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <algorithm>

#include "color_button.h"
#include "graph_color.h"

namespace {

QLineEdit* MakeEdit(QWidget* parent, const char* name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(TExpressionEntryPanel::kMaxEntryLength);
    QFont f = e->font();
    f.setBold(true);
    e->setFont(f);
    return e;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    // Arrange reads the label's width, so a later caption change needs adjustSize again before
    // Arrange is called.
    l->adjustSize();
    return l;
}

}  // namespace

TExpressionEntryPanel::TExpressionEntryPanel(QWidget* parent) : QFrame(parent) {
    setObjectName("ExpressionEntryPanel");
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);

    ExpressionEntryNotebook = new QStackedWidget(this);
    ExpressionEntryNotebook->setObjectName("ExpressionEntryNotebook");
    auto* funcPage = new QWidget;
    funcPage->setObjectName("Function");
    auto* parPage = new QWidget;
    parPage->setObjectName("Parametric");
    // The order of adding gives the page indexes: this one becomes kFunctionPage (0), the next
    // kParametricPage (1). The notebook also takes ownership of the pages, which were made without
    // a parent.
    ExpressionEntryNotebook->addWidget(funcPage);
    ExpressionEntryNotebook->addWidget(parPage);

    FuncGraphTypeLabel = MakeLabel(funcPage, "FuncGraphTypeLabel", QStringLiteral("Y(x)="));
    FuncEntryField = MakeEdit(funcPage, "FuncEntryField");
    ParXLabel = MakeLabel(parPage, "ParXLabel", QStringLiteral("&X(t)="));
    ParXEdit = MakeEdit(parPage, "ParXEdit");
    ParYLabel = MakeLabel(parPage, "ParYLabel", QStringLiteral("&Y(t)="));
    ParYEdit = MakeEdit(parPage, "ParYEdit");
    ParXLabel->setBuddy(ParXEdit);
    ParYLabel->setBuddy(ParYEdit);

    GraphColorButton = new TColorButton(this);
    GraphColorButton->setObjectName("GraphColorButton");
    GraphColorButton->setGeometry(4, 4, 25, 25);
    GraphColorButton->SetColor(kColorRed);
    GraphVisibleCheckBox = new QCheckBox(QStringLiteral("&Visible"), this);
    GraphVisibleCheckBox->setObjectName("GraphVisibleCheckBox");
    GraphVisibleCheckBox->setChecked(true);
    GraphVisibleCheckBox->adjustSize();

    // The pairs form one chain and must be set in this order. Fields on the page not shown are
    // passed over by Tab, so one chain serves both pages.
    setTabOrder(GraphColorButton, GraphVisibleCheckBox);
    setTabOrder(GraphVisibleCheckBox, FuncEntryField);
    setTabOrder(FuncEntryField, ParXEdit);
    setTabOrder(ParXEdit, ParYEdit);
    // Comes last, as StripHeight reads the entry field and the colour button.
    setFixedHeight(StripHeight());
}

int TExpressionEntryPanel::StripHeight() const {
    // With a field hint of 21 and the button at 25 the strip is 33 high; a hint of 30 makes it 38.
    return std::max(FuncEntryField->sizeHint().height() + 8, GraphColorButton->height() + 8);
}

void TExpressionEntryPanel::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    Arrange();
}

void TExpressionEntryPanel::Arrange() {
    const int h = height();
    const int w = width();
    const int edge = 2 * frameWidth();  // border and bevel
    auto centreY = [h](int itemHeight) { return (h - itemHeight) / 2; };

    ExpressionEntryNotebook->setGeometry(0, 0, w, h);
    GraphColorButton->move(4, centreY(GraphColorButton->height()));
    GraphVisibleCheckBox->move(38, centreY(GraphVisibleCheckBox->height()));
    // The notebook fills the strip and overlaps these two, so they must lie above it to be seen
    // and clicked.
    GraphColorButton->raise();
    GraphVisibleCheckBox->raise();

    const int editHeight = FuncEntryField->sizeHint().height();
    const int editTop = centreY(editHeight);
    // The fields start at their usual places unless the Visible box needs more room.
    const int labelLeft = std::max(90, GraphVisibleCheckBox->geometry().right() + 6);
    FuncGraphTypeLabel->move(labelLeft, centreY(FuncGraphTypeLabel->height()) - 1);
    const int funcLeft = std::max(119, labelLeft + FuncGraphTypeLabel->width() + 4);
    // The field runs to 4 pixels plus the frame from the right edge, but keeps at least 20 in a
    // narrow strip. At width 400 with a frame of 1 and funcLeft 119 that is 275.
    FuncEntryField->setGeometry(funcLeft, editTop, std::max(20, w - 4 - edge - funcLeft),
                                editHeight);

    ParXLabel->move(labelLeft, centreY(ParXLabel->height()) - 1);
    const int xLeft = labelLeft + ParXLabel->width() + 4;
    // Splits the space after the X label in half and takes the Y label's share, judged by the X
    // label's width, from the first half. Width 400, labelLeft 90 and labels of 40 give 271 / 2 -
    // 40 = 95.
    const int xWidth = (w - labelLeft - ParXLabel->width() + 1) / 2 - ParXLabel->width();
    ParXEdit->setGeometry(xLeft, editTop, std::max(20, xWidth), editHeight);
    ParYLabel->move(ParXEdit->geometry().right() + 1 + 4, centreY(ParYLabel->height()) - 1);
    // Y takes whatever is left rather than a computed half, so rounding and the minimum width of X
    // are absorbed here.
    const int yLeft = ParYLabel->x() + ParYLabel->width() + 4;
    ParYEdit->setGeometry(yLeft, editTop, std::max(20, w - 4 - edge - yLeft), editHeight);
}
