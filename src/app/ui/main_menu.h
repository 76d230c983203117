// The main window's menu bar and graph popup menu: every item with its caption, shortcut,
// help context and separators. Items are created here; each command object connects its own.
#pragma once

#include <QObject>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// Help context of an action or menu (0 when it has none).
int HelpContextOf(const QObject* item);
void SetHelpContext(QObject* item, int context);

struct TMainMenu {
    QMenu* File1 = nullptr;
    QAction* New1 = nullptr;
    QAction* Open1 = nullptr;
    QAction* Save1 = nullptr;
    QAction* SaveAs1 = nullptr;
    QAction* PrintGraph1 = nullptr;
    QAction* PrintPreview1 = nullptr;
    QAction* ExportPicture1 = nullptr;
    QAction* Exit1 = nullptr;

    QMenu* Edit1 = nullptr;
    QAction* CopyGraph1 = nullptr;

    QMenu* Graph1 = nullptr;
    QAction* Cartesian1 = nullptr;
    QAction* Parametric1 = nullptr;
    QAction* Polar1 = nullptr;
    QMenu* Window1 = nullptr;
    QAction* DefaultWindowSettings1 = nullptr;
    QAction* Trigonometric1 = nullptr;
    QAction* Proportional1 = nullptr;
    QAction* FittoScatterplots1 = nullptr;
    QAction* Settings1 = nullptr;
    QAction* BackgroundColor1 = nullptr;
    QMenu* GraphedExpression1 = nullptr;
    QAction* Color1 = nullptr;
    QAction* Visible1 = nullptr;
    QMenu* Calculate1 = nullptr;
    QAction* Value1 = nullptr;
    QAction* Zero1 = nullptr;
    QAction* Minimum1 = nullptr;
    QAction* Maximum1 = nullptr;
    QAction* Intersection1 = nullptr;
    QAction* dydx1 = nullptr;
    QAction* Integral1 = nullptr;
    QAction* TableofValues1 = nullptr;

    QMenu* Options1 = nullptr;
    QAction* Preferences1 = nullptr;
    QAction* TValues1 = nullptr;
    QAction* WindowSettings1 = nullptr;
    QAction* GridMenuItem = nullptr;
    QAction* AxesMenuItem = nullptr;
    QAction* ToolbarMenuItem = nullptr;
    QAction* ShowExpressionEvaluator1 = nullptr;

    QMenu* Data1 = nullptr;
    QAction* Edit2 = nullptr;
    QAction* Scatterplots1 = nullptr;
    QAction* Regression1 = nullptr;
    QAction* Import1 = nullptr;
    QAction* Export1 = nullptr;

    QMenu* Drawing1 = nullptr;
    QMenu* Text1 = nullptr;
    QMenu* Line1 = nullptr;

    QMenu* Help1 = nullptr;
    QAction* Contents1 = nullptr;
    QAction* TopicSearch1 = nullptr;
    QAction* Expressionlanguage1 = nullptr;
    QAction* ExpressionErrorMessages1 = nullptr;
    QAction* About1 = nullptr;

    // The graph surface's right-click menu.
    QMenu* GraphPopupMenu = nullptr;
    QAction* DefaultWindowSettings2 = nullptr;
    QAction* Trigonometric2 = nullptr;
    QAction* Proportional2 = nullptr;
    QAction* FittoScatterplots2 = nullptr;
    QAction* WindowSettings2 = nullptr;
};

// Fills the menu bar; `owner` becomes the parent of the popup menu.
TMainMenu BuildMainMenu(QMenuBar* bar, QWidget* owner);
