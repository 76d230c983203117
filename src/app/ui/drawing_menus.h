// The popup menus of text boxes and drawn lines, every item named and checked as at start-up.
// The Drawing menu's Text and Line submenus hold the very same actions, so they are live
// copies of the popups: captions, checks, enabled states and commands always agree.
#pragma once

class QAction;
class QActionGroup;
class QMenu;
class QWidget;

struct TDrawingMenus {
    explicit TDrawingMenus(QWidget* parent);
    // Puts the popups' items into the Drawing menu's submenus.
    void FillDrawingMenu(QMenu* text, QMenu* line) const;

    QMenu* DrawingTextPopup;
    QAction* Font2;
    QAction* DrawingTextColorItem;
    QMenu* Alignment1;  // hidden
    QAction* LeftAlign;
    QAction* CenterAlign;
    QAction* RightAlign;
    QAction* TransparentItem;
    QAction* TextBackgroundColorItem;
    QAction* AnchorToGraph;
    QAction* ShowInAllGraphTypes;

    QMenu* LinePopupMenu;
    QAction* DrawingLineColorItem;
    QMenu* Thickness1;
    QAction* Thin1;
    QAction* Thick1;
    QMenu* Arrow1;
    QAction* NoneArrow;
    QAction* LeftEndArrow;
    QAction* RightEndArrow;
    QAction* BothArrow;
    QAction* AtOtherEnd1;
    QAction* AnchortoGraph2;
    QAction* ShowInAllGraphTypes2;
    QAction* FindEquation1;
};
