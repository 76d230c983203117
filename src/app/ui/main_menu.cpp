/*
 * Builds the main window's menu bar and the graph's popup menu and hands back pointers to the
 * menus and items in a TMainMenu. BuildMainMenu works from top to bottom, so the order of its
 * calls is the order on screen. AddMenu, AddSubmenu and AddItem give each object its name and its
 * help context, which is kept as a dynamic property on the object itself. Items that stand for a
 * choice also carry it as action data, so that a handler can read it from the action. No handler
 * is connected here.
 */
#include "main_menu.h"

#include <array>
#include <string>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QVariant>
#include <utility>

#include "auto_window.h"
#include "graph_type.h"
#include "help_topics.h"

namespace {

// SetHelpContext writes under this key and HelpContextOf reads it; with differing keys every
// lookup would give 0.
const char* const kHelpProperty = "helpContext";

// The menu and its menuAction share one object name, so a search by name finds either, depending
// on the type asked for. The help context goes on the QMenu alone, so ask the menu for it and not
// its menuAction.
QMenu* AddMenu(QMenuBar* bar, const char* name, const QString& caption, int help = hcNone) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    SetHelpContext(menu, help);
    return menu;
}

// Unlike AddItem, this does not fall back on the parent's context: a submenu created without one
// stays at hcNone, and so do its items that name none.
QMenu* AddSubmenu(QMenu* parent, const char* name, const QString& caption, int help = hcNone) {
    QMenu* menu = parent->addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    SetHelpContext(menu, help);
    return menu;
}

// The menu's context is copied when the item is made, so the menu must have its own before items
// are added, and a later change to the menu does not reach them. CopyGraph1 passes hcNone and gets
// hcEditGraphMenus from Edit1; New1 stays at hcNone because File1 has none.
QAction* AddItem(QMenu* menu, const char* name, const QString& caption, int help = hcNone,
                 const QKeySequence& shortcut = {}) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    if (!shortcut.isEmpty()) action->setShortcut(shortcut);
    // Items without their own context use their menu's.
    SetHelpContext(action, help != hcNone ? help : HelpContextOf(menu));
    return action;
}

// The automatic window settings stand in Graph > Window and in the graph popup alike; each item
// carries its choice as data. `suffix` tells the two menus' object names apart.
void AddAutoWindowItems(QMenu* menu, char suffix, const std::array<QAction**, 4>& items) {
    struct TAutoWindowItem {
        const char* name;
        const char* caption;
        TAutoWindow choice;
    };
    // The entries pair with `items` by position, so both callers must list their four pointers in
    // this order. A fifth choice needs a new entry here, a larger array size and a pointer from
    // each caller.
    static const TAutoWindowItem kItems[] = {
        {"DefaultWindowSettings", "&Default Window Settings", awDefault},
        {"Trigonometric", "&Trigonometric", awTrigonometric},
        {"Proportional", "&Proportional", awProportional},
        {"FittoScatterplots", "&Fit to Scatterplots", awFitScatter}};
    for (size_t i = 0; i < items.size(); ++i) {
        // With suffix '1' the first name becomes "DefaultWindowSettings1", with '2'
        // "DefaultWindowSettings2", matching the fields of TMainMenu.
        const std::string name = std::string(kItems[i].name) + suffix;
        *items[i] =
            AddItem(menu, name.c_str(), QString::fromLatin1(kItems[i].caption), hcAutoWindow);
        (*items[i])->setData(kItems[i].choice);
    }
}

}  // namespace

// A null item gives 0, and so does one whose property was never set, since an invalid QVariant
// converts to 0.
int HelpContextOf(const QObject* item) {
    return item == nullptr ? 0 : item->property(kHelpProperty).toInt();
}

// The item must not be null here, unlike in HelpContextOf.
void SetHelpContext(QObject* item, int context) {
    item->setProperty(kHelpProperty, context);
}

// The returned struct holds plain pointers and owns nothing: they stay valid only as long as `bar`
// and `owner` keep their menus. Call it once per bar, because a second call would append a second
// set of menus.
TMainMenu BuildMainMenu(QMenuBar* bar, QWidget* owner) {
    TMainMenu m;

    m.File1 = AddMenu(bar, "File1", QStringLiteral("&File"));
    // The desktop's standard keys for the file commands; the table leaves these free.
    m.New1 = AddItem(m.File1, "New1", QStringLiteral("&New"), hcNone,
                     QKeySequence(Qt::CTRL | Qt::Key_N));
    m.New1->setStatusTip(QStringLiteral("Reset all settings to their default state"));
    // Open has no shortcut because Ctrl+O belongs to Polar1, just as Ctrl+P belongs to Parametric1
    // and not to Print Graph. Qt treats a key shared by two enabled actions of a window as
    // ambiguous and triggers neither, so check the whole table before adding one.
    m.Open1 = AddItem(m.File1, "Open1", QStringLiteral("&Open..."));
    m.Open1->setStatusTip(QStringLiteral("Open a status file"));
    m.Save1 = AddItem(m.File1, "Save1", QStringLiteral("&Save"), hcNone,
                      QKeySequence(Qt::CTRL | Qt::Key_S));
    m.Save1->setStatusTip(QStringLiteral("Save the current status file"));
    m.SaveAs1 = AddItem(m.File1, "SaveAs1", QStringLiteral("Save &As..."), hcNone,
                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    m.SaveAs1->setStatusTip(QStringLiteral("Save the current status to a new file"));
    m.File1->addSeparator();
    m.PrintGraph1 =
        AddItem(m.File1, "PrintGraph1", QStringLiteral("&Print Graph..."), hcPrintingCopying);
    m.PrintGraph1->setStatusTip(QStringLiteral("Print the graph"));
    // Mnemonics of their own: P belongs to Print Graph, x to Exit.
    m.PrintPreview1 =
        AddItem(m.File1, "PrintPreview1", QStringLiteral("Print Pre&view..."), hcPrintingCopying);
    m.PrintPreview1->setStatusTip(QStringLiteral("Show the graph as it will be printed"));
    m.ExportPicture1 =
        AddItem(m.File1, "ExportPicture1", QStringLiteral("&Export Picture..."), hcPrintingCopying);
    m.ExportPicture1->setStatusTip(QStringLiteral("Save the graph as a PNG, SVG or PDF picture"));
    m.File1->addSeparator();
    m.Exit1 = AddItem(m.File1, "Exit1", QStringLiteral("E&xit"), hcNone,
                      QKeySequence(Qt::CTRL | Qt::Key_Q));

    m.Edit1 = AddMenu(bar, "Edit1", QStringLiteral("&Edit"), hcEditGraphMenus);
    // A standard Qt text field that has the focus takes Ctrl+C for its own text ahead of this
    // shortcut.
    m.CopyGraph1 = AddItem(m.Edit1, "CopyGraph1", QStringLiteral("&Copy Graph"), hcNone,
                           QKeySequence(Qt::CTRL | Qt::Key_C));
    m.CopyGraph1->setStatusTip(QStringLiteral("Copy the graph to the clipboard"));

    m.Graph1 = AddMenu(bar, "Graph1", QStringLiteral("&Graph"), hcEditGraphMenus);
    m.Cartesian1 = AddItem(m.Graph1, "Cartesian1", QStringLiteral("&Cartesian"), hcCartesianGraphs,
                           QKeySequence(Qt::CTRL | Qt::Key_A));
    m.Parametric1 = AddItem(m.Graph1, "Parametric1", QStringLiteral("&Parametric"),
                            hcParametricGraphs, QKeySequence(Qt::CTRL | Qt::Key_P));
    m.Polar1 = AddItem(m.Graph1, "Polar1", QStringLiteral("P&olar"), hcPolarGraphs,
                       QKeySequence(Qt::CTRL | Qt::Key_O));
    // Each graph type item carries its type as data.
    const std::pair<QAction*, TGraphType> types[] = {{m.Cartesian1, kCartesianGraph},
                                                     {m.Parametric1, kParametricGraph},
                                                     {m.Polar1, kPolarGraph}};
    // The loop puts the three items in no QActionGroup, so checking one does not clear the others;
    // code that changes the type has to set all three. fromValue stores the enum type itself, to
    // be read back with value<TGraphType>().
    for (const auto& [action, type] : types) {
        action->setCheckable(true);
        action->setData(QVariant::fromValue(type));
    }
    m.Cartesian1->setChecked(true);
    m.Window1 = AddSubmenu(m.Graph1, "Window1", QStringLiteral("&Window"), hcAutoWindow);
    AddAutoWindowItems(
        m.Window1, '1',
        {&m.DefaultWindowSettings1, &m.Trigonometric1, &m.Proportional1, &m.FittoScatterplots1});
    m.Window1->addSeparator();
    // Settings1, WindowSettings1 and WindowSettings2 share a help context but are separate
    // actions, so each needs its own connection and its own enabling.
    m.Settings1 = AddItem(m.Window1, "Settings1", QStringLiteral("&Settings..."), hcWindowSettings);
    m.Graph1->addSeparator();
    m.BackgroundColor1 =
        AddItem(m.Graph1, "BackgroundColor1", QStringLiteral("&Background Color..."));
    m.GraphedExpression1 = AddSubmenu(m.Graph1, "GraphedExpression1",
                                      QStringLiteral("&Graphed Expression"), hcEditGraphMenus);
    m.Color1 = AddItem(m.GraphedExpression1, "Color1", QStringLiteral("&Color..."));
    m.Visible1 = AddItem(m.GraphedExpression1, "Visible1", QStringLiteral("&Visible"));
    // The check is set before a handler can be connected, so the toggled signal it emits starts
    // nothing.
    m.Visible1->setCheckable(true);
    m.Visible1->setChecked(true);
    m.Graph1->addSeparator();
    m.Calculate1 = AddSubmenu(m.Graph1, "Calculate1", QStringLiteral("&Calculate"), hcCalculate);
    // Each row holds the address of a field of `m`, which the loop fills; row order is menu order.
    // The mnemonics must differ within the menu: V, Z, N, X, I, D and T, which is why Minimum,
    // Maximum and Integral use a later letter.
    const struct {
        QAction** item;
        const char* name;
        const char* caption;
        const char* hint;
    } calculate[] = {
        {&m.Value1, "Value1", "&Value...", "The point of the selected graph at a value you type"},
        {&m.Zero1, "Zero1", "&Zero", "Where the selected graph crosses or touches zero"},
        {&m.Minimum1, "Minimum1", "Mi&nimum", "The smallest value of the selected graph"},
        {&m.Maximum1, "Maximum1", "Ma&ximum", "The largest value of the selected graph"},
        {&m.Intersection1, "Intersection1", "&Intersection",
         "Where the selected graph meets another graph"},
        {&m.dydx1, "dydx1", "&dy/dx", "The slope of the selected graph at a point"},
        {&m.Integral1, "Integral1", "In&tegral", "The area under the selected graph"},
    };
    for (const auto& c : calculate) {
        *c.item = AddItem(m.Calculate1, c.name, QString::fromLatin1(c.caption), hcCalculate);
        (*c.item)->setStatusTip(QString::fromLatin1(c.hint));
    }
    m.TableofValues1 =
        AddItem(m.Graph1, "TableofValues1", QStringLiteral("T&able of Values"), hcTableOfValues);
    m.TableofValues1->setStatusTip(
        QStringLiteral("A table of the values of the visible Cartesian graphs"));

    m.Options1 = AddMenu(bar, "Options1", QStringLiteral("&Options"), hcPreferences);
    m.Preferences1 =
        AddItem(m.Options1, "Preferences1", QStringLiteral("&Preferences..."), hcPreferences);
    m.TValues1 = AddItem(m.Options1, "TValues1", QStringLiteral("&T-Values..."), hcTValues);
    m.WindowSettings1 = AddItem(m.Options1, "WindowSettings1",
                                QStringLiteral("&Window Settings..."), hcWindowSettings);
    m.Options1->addSeparator();
    // These items are not checkable; their captions state the next action. The starting texts fit
    // a hidden grid and visible axes, so code that switches either must also change the text. Both
    // take hcPreferences from Options1.
    m.GridMenuItem = AddItem(m.Options1, "GridMenuItem", QStringLiteral("Show &Grid"));
    m.AxesMenuItem = AddItem(m.Options1, "AxesMenuItem", QStringLiteral("Hide &Axes"));
    m.Options1->addSeparator();
    m.ToolbarMenuItem =
        AddItem(m.Options1, "ToolbarMenuItem", QStringLiteral("&Hide Toolbar"), hcPreferences);
    // With Qt's default shortcut context, F6 works while the window holding this action is active,
    // not across the whole application.
    m.ShowExpressionEvaluator1 = AddItem(m.Options1, "ShowExpressionEvaluator1",
                                         QStringLiteral("Show &Expression Evaluator"),
                                         hcExpressionEvaluator, QKeySequence(Qt::Key_F6));

    m.Data1 = AddMenu(bar, "Data1", QStringLiteral("&Data"), hcDataMenu);
    // The object name Edit1 is already taken by the Edit menu, so this item is Edit2.
    m.Edit2 = AddItem(m.Data1, "Edit2", QStringLiteral("&Edit..."), hcEditData);
    m.Scatterplots1 =
        AddItem(m.Data1, "Scatterplots1", QStringLiteral("&Scatterplots..."), hcScatterPlots);
    m.Regression1 = AddItem(m.Data1, "Regression1", QStringLiteral("&Regression..."), hcRegression);
    m.Data1->addSeparator();
    m.Import1 = AddItem(m.Data1, "Import1", QStringLiteral("&Import..."), hcImportData);
    m.Export1 = AddItem(m.Data1, "Export1", QStringLiteral("E&xport..."), hcExportData);

    // Text and Line are left empty here, and the caller can fill them through the returned
    // pointers. None of the three menus has a context, so items added to them must bring their
    // own.
    m.Drawing1 = AddMenu(bar, "Drawing1", QStringLiteral("D&rawing"));
    m.Text1 = AddSubmenu(m.Drawing1, "Text1", QStringLiteral("&Text"));
    m.Line1 = AddSubmenu(m.Drawing1, "Line1", QStringLiteral("&Line"));

    m.Help1 = AddMenu(bar, "Help1", QStringLiteral("&Help"));
    m.Contents1 = AddItem(m.Help1, "Contents1", QStringLiteral("&Contents"), hcContents);
    m.TopicSearch1 = AddItem(m.Help1, "TopicSearch1", QStringLiteral("&Topic Search"));
    m.Expressionlanguage1 = AddItem(m.Help1, "Expressionlanguage1",
                                    QStringLiteral("E&xpression Language"), hcExpressionLanguage);
    m.ExpressionErrorMessages1 =
        AddItem(m.Help1, "ExpressionErrorMessages1", QStringLiteral("&Expression Error Messages"),
                hcErrorMessages);
    m.Help1->addSeparator();
    m.About1 = AddItem(m.Help1, "About1", QStringLiteral("&About..."));

    // The popup is not part of the bar; it belongs to `owner`, which deletes it. It has no context
    // of its own, so each item added below names one.
    m.GraphPopupMenu = new QMenu(owner);
    m.GraphPopupMenu->setObjectName("GraphPopupMenu");
    AddAutoWindowItems(
        m.GraphPopupMenu, '2',
        {&m.DefaultWindowSettings2, &m.Trigonometric2, &m.Proportional2, &m.FittoScatterplots2});
    m.GraphPopupMenu->addSeparator();
    m.WindowSettings2 = AddItem(m.GraphPopupMenu, "WindowSettings2",
                                QStringLiteral("&Window Settings..."), hcWindowSettings);

    return m;
}
