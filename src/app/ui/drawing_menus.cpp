// Building the drawing objects' popup menus.
#include "drawing_menus.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "help_context.h"
#include "main_menu.h"

namespace {

// Each popup has one help topic, which its items and submenus take over.
constexpr int kTextPopupHelp = hcTextBoxes;
constexpr int kLinePopupHelp = hcDrawnLines;

// The help context is copied from the menu at this moment, so a menu must have its own set before
// items are added. The item is made checkable first, as only a checkable action can be checked.
QAction* Item(QMenu* menu, const char* name, const QString& caption, bool checkable = false,
              bool checked = false) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setCheckable(checkable);
    action->setChecked(checked);
    SetHelpContext(action, HelpContextOf(menu));
    return action;
}

// Like Item, takes over the parent's help context. The name goes on the menu and on the action
// that opens it, so either can be looked up.
QMenu* Submenu(QMenu* parent, const char* name, const QString& caption) {
    QMenu* menu = parent->addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    SetHelpContext(menu, HelpContextOf(parent));
    return menu;
}

// One checked item of the group at a time.
void Exclusive(QObject* parent, std::initializer_list<QAction*> items) {
    // A QActionGroup is exclusive by default. It belongs to the menu passed as parent and goes
    // with it.
    auto* group = new QActionGroup(parent);
    for (QAction* a : items) group->addAction(a);
}

}  // namespace

// The popups are children of the widget given and are deleted with it. The checks set here are
// also the options of the first objects: boxes are left aligned, transparent and anchored, lines
// thin, without heads and anchored.
TDrawingMenus::TDrawingMenus(QWidget* parent) {
    DrawingTextPopup = new QMenu(parent);
    DrawingTextPopup->setObjectName("DrawingTextPopup");
    SetHelpContext(DrawingTextPopup, kTextPopupHelp);
    Font2 = Item(DrawingTextPopup, "Font2", QStringLiteral("&Font..."));
    DrawingTextColorItem =
        Item(DrawingTextPopup, "DrawingTextColorItem", QStringLiteral("&Color..."));
    Alignment1 = Submenu(DrawingTextPopup, "Alignment1", QStringLiteral("Alignment"));
    // Only the entry is hidden. The three actions still exist, and CreateTextBox reads their
    // checks.
    Alignment1->menuAction()->setVisible(false);
    LeftAlign = Item(Alignment1, "LeftAlign", QStringLiteral("&Left"), true, true);
    CenterAlign = Item(Alignment1, "CenterAlign", QStringLiteral("&Center"), true);
    RightAlign = Item(Alignment1, "RightAlign", QStringLiteral("&Right"), true);
    Exclusive(Alignment1, {LeftAlign, CenterAlign, RightAlign});
    TransparentItem =
        Item(DrawingTextPopup, "TransparentItem", QStringLiteral("&Transparent"), true, true);
    TextBackgroundColorItem =
        Item(DrawingTextPopup, "TextBackgroundColorItem", QStringLiteral("&Background Color..."));
    AnchorToGraph =
        Item(DrawingTextPopup, "AnchorToGraph", QStringLiteral("&Anchor to Graph"), true, true);
    // Starts unchecked, so a new object belongs only to the graph type shown when it is made.
    ShowInAllGraphTypes = Item(DrawingTextPopup, "ShowInAllGraphTypes",
                               QStringLiteral("&Show in All Graph Types"), true);

    LinePopupMenu = new QMenu(parent);
    LinePopupMenu->setObjectName("LinePopupMenu");
    SetHelpContext(LinePopupMenu, kLinePopupHelp);
    DrawingLineColorItem = Item(LinePopupMenu, "DrawingLineColorItem", QStringLiteral("&Color..."));
    Thickness1 = Submenu(LinePopupMenu, "Thickness1", QStringLiteral("&Thickness"));
    Thin1 = Item(Thickness1, "Thin1", QStringLiteral("&Thin"), true, true);
    Thick1 = Item(Thickness1, "Thick1", QStringLiteral("T&hick"), true);
    Exclusive(Thickness1, {Thin1, Thick1});
    Arrow1 = Submenu(LinePopupMenu, "Arrow1", QStringLiteral("A&rrow"));
    NoneArrow = Item(Arrow1, "NoneArrow", QStringLiteral("&None"), true, true);
    LeftEndArrow = Item(Arrow1, "LeftEndArrow", QStringLiteral("At &Left End"), true);
    RightEndArrow = Item(Arrow1, "RightEndArrow", QStringLiteral("&At Right End"), true);
    BothArrow = Item(Arrow1, "BothArrow", QStringLiteral("At &Both Ends"), true);
    Exclusive(Arrow1, {NoneArrow, LeftEndArrow, RightEndArrow, BothArrow});
    Arrow1->addSeparator();
    // A command and not a state, so it stays outside the group. It is enabled while the current
    // line has exactly one head.
    AtOtherEnd1 = Item(Arrow1, "AtOtherEnd1", QStringLiteral("At Other &End"));
    AtOtherEnd1->setEnabled(false);
    AnchortoGraph2 =
        Item(LinePopupMenu, "AnchortoGraph2", QStringLiteral("&Anchor to Graph"), true, true);
    ShowInAllGraphTypes2 = Item(LinePopupMenu, "ShowInAllGraphTypes2",
                                QStringLiteral("&Show in All Graph Types"), true);
    LinePopupMenu->addSeparator();
    FindEquation1 = Item(LinePopupMenu, "FindEquation1", QStringLiteral("&Find Equation..."));
    // TDrawingCommands::UpdateMenus enables it once a line is selected.
    FindEquation1->setEnabled(false);
}

// The Drawing menu gets the same actions, not copies, so a check or an enabled state shows in both
// places. Clearing doesn't delete them, because they belong to the popups.
void TDrawingMenus::FillDrawingMenu(QMenu* text, QMenu* line) const {
    text->clear();
    text->addActions(DrawingTextPopup->actions());
    line->clear();
    line->addActions(LinePopupMenu->actions());
}
