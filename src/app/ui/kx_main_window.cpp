#include "kx_main_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "about_box.h"
#include "alignable_scroll_bar.h"
#include "app_resources.h"
#include "command_line.h"
#include "data_list.h"
#include "entry_panel.h"
#include "expression_evaluator.h"
#include "file_commands.h"
#include "focus_paint_box.h"
#include "graph_list_box.h"
#include "graph_toolbar.h"
#include "help_window.h"
#include "messages.h"
#include "settings_commands.h"
#include "status_area.h"

namespace {

// Commands whose windows are not part of the program yet stay disabled.
constexpr bool kPrintingBuilt = false;
constexpr bool kDataDialogsBuilt = false;
constexpr bool kDrawingObjectsBuilt = false;

constexpr int kBottomNotebookHeight = 81;

// The per-user store of the recent-file list, whatever names the application was given.
const char* const kSettingsOrganization = "Velnoria";
const char* const kSettingsApplication = "Quorvane";
constexpr int kMinimumHeight = 88;

}  // namespace

TKxMainWindow::TKxMainWindow(const QStringList& args, QWidget* parent) : QMainWindow(parent) {
    InitAppResources();
    setObjectName("KxMainWindow");
    setWindowTitle(QStringLiteral("Quorvane"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/quorvane.svg")));
    SetHelpContext(this, 1);
    resize(612, 444);
    setMinimumHeight(kMinimumHeight);

    BuildLayout();
    menu_ = BuildMainMenu(menuBar(), this);
    model_ = new TGraphListModel(this);
    listBox_ = new TGraphListBox(model_, [this] { return int(entry_->GraphType()); });
    // The list shows whole lines only; what is left of the entry area stays empty.
    const int frame = 2 * listBox_->frameWidth();
    const int lines =
        (kBottomNotebookHeight - entryPanel_->StripHeight() - frame) / TGraphListBox::kItemHeight;
    listBox_->setFixedHeight(std::max(1, lines) * TGraphListBox::kItemHeight + frame);
    auto* page = static_cast<QVBoxLayout*>(bottomNotebook_->widget(0)->layout());
    page->addWidget(listBox_);
    page->addStretch(1);
    page->addWidget(entryPanel_);
    entry_ = new TGraphEntry(this, model_, listBox_, entryPanel_, this);
    view_ = new TGraphView(this, paintBox_, horzBar_, vertBar_, toolbar_, this);
    settingsCommands_ = new TSettingsCommands(
        view_, entry_, toolbar_, [this] { UpdateMenus(); }, this);
    fileCommands_ = new TFileCommands(this);
    ConnectMenu();

    view_->SuspendRedraw();
    BeginBusy();
    ReadCommandLine(args);

    recentFiles_.OnChange = [this] { RebuildFileHistoryMenu(); };
    {
        QSettings settings(kSettingsOrganization, kSettingsApplication);
        recentFiles_.Load(settings);
    }
    rowNumbers_ = std::make_unique<TRowNumbersDataList>();

    ResetSettings();
    // A file that cannot be read does not become current: Save must not overwrite it.
    if (commandLineFile_.isEmpty() || !OpenStatusFile(commandLineFile_)) SetCurrentFile(QString());
    UpdateMenus();

    view_->ResumeRedraw();
    EndBusy();
    fileCommands_->MarkUnchanged();
    view_->ResetScrollOrigin();
}

TKxMainWindow::~TKxMainWindow() {
    // The graphs go with the model and the entry; the list of recent files is written back.
    QSettings settings(kSettingsOrganization, kSettingsApplication);
    recentFiles_.Save(settings);
}

void TKxMainWindow::BuildLayout() {
    auto* central = new QWidget(this);
    central->setObjectName("CentralArea");
    // The window may be made as low as kMinimumHeight; the parts are then cut off.
    central->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    setCentralWidget(central);
    auto* outer = new QVBoxLayout(central);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* top = new QHBoxLayout;
    top->setSpacing(0);
    outer->addLayout(top, 1);

    auto* uniPanel = new QWidget(central);
    uniPanel->setObjectName("UniPanel");
    auto* uni = new QVBoxLayout(uniPanel);
    uni->setContentsMargins(0, 0, 0, 0);
    uni->setSpacing(0);
    auto* graphArea = new QGridLayout;
    graphArea->setContentsMargins(0, 0, 0, 0);
    graphArea->setSpacing(0);
    paintBox_ = new TFocusPaintBox(uniPanel);
    paintBox_->setObjectName("GraphPaintBox");
    paintBox_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    vertBar_ = new TAlignableScrollBar(Qt::Vertical, uniPanel);
    vertBar_->setObjectName("VertGraphScrollBar");
    vertBar_->setFixedWidth(16);
    horzBar_ = new TAlignableScrollBar(Qt::Horizontal, uniPanel);
    horzBar_->setObjectName("HorzGraphScrollBar");
    horzBar_->setFixedHeight(17);
    // The horizontal bar ends where the vertical one begins.
    graphArea->addWidget(paintBox_, 0, 0);
    graphArea->addWidget(vertBar_, 0, 1);
    graphArea->addWidget(horzBar_, 1, 0);
    uni->addLayout(graphArea, 1);

    bottomNotebook_ = new QStackedWidget(uniPanel);
    bottomNotebook_->setObjectName("BottomNotebook");
    bottomNotebook_->setFixedHeight(kBottomNotebookHeight);
    auto* page = new QWidget;
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->setSpacing(0);
    bottomNotebook_->addWidget(page);
    entryPanel_ = new TExpressionEntryPanel(page);
    uni->addWidget(bottomNotebook_);
    top->addWidget(uniPanel, 1);

    toolbar_ = new TGraphToolbar(central);
    top->addWidget(toolbar_);
    statusArea_ = new TStatusArea(central);
    outer->addWidget(statusArea_);
}

void TKxMainWindow::ConnectMenu() {
    TMainMenu& m = menu_;
    connect(m.Exit1, &QAction::triggered, this, &QWidget::close);
    for (QAction* a : {m.Cartesian1, m.Parametric1, m.Polar1})
        connect(a, &QAction::triggered, this,
                [this, a] { GraphTypeMenuItemClick(a->data().toInt()); });
    for (QAction* a :
         {m.DefaultWindowSettings1, m.Trigonometric1, m.Proportional1, m.FittoScatterplots1,
          m.DefaultWindowSettings2, m.Trigonometric2, m.Proportional2, m.FittoScatterplots2})
        connect(a, &QAction::triggered, this,
                [this, a] { view_->AutoWindowSettingsClick(a->data().toInt()); });
    connect(m.BackgroundColor1, &QAction::triggered, view_,
            &TGraphView::BackgroundColorMenuItemClick);
    connect(m.Color1, &QAction::triggered, entry_, &TGraphEntry::GraphColorButtonClick);
    connect(m.Visible1, &QAction::triggered, this,
            [this] { entry_->GraphVisibleCheckBoxClick(true); });
    connect(m.GridMenuItem, &QAction::triggered, view_, &TGraphView::GridMenuItemClick);
    connect(m.AxesMenuItem, &QAction::triggered, view_, &TGraphView::AxesMenuItemClick);
    connect(m.ToolbarMenuItem, &QAction::triggered, this, &TKxMainWindow::ToolbarMenuItemClick);
    connect(m.ShowExpressionEvaluator1, &QAction::triggered, this, [this] {
        if (evaluator_) evaluator_->ShowAndFocus();
    });
    connect(m.Contents1, &QAction::triggered, this, [this] { HelpContextMenuItemClick(1); });
    connect(m.TopicSearch1, &QAction::triggered, this, &TKxMainWindow::TopicSearch1Click);
    connect(m.Expressionlanguage1, &QAction::triggered, this,
            [this] { HelpContextMenuItemClick(18); });
    connect(m.ExpressionErrorMessages1, &QAction::triggered, this,
            [this] { HelpContextMenuItemClick(19); });
    connect(m.About1, &QAction::triggered, this, &TKxMainWindow::About1Click);

    connect(m.New1, &QAction::triggered, fileCommands_, &TFileCommands::New1Click);
    connect(m.Open1, &QAction::triggered, fileCommands_, &TFileCommands::Open1Click);
    connect(m.Save1, &QAction::triggered, fileCommands_, &TFileCommands::Save1Click);
    connect(m.SaveAs1, &QAction::triggered, fileCommands_, &TFileCommands::SaveAs1Click);
    for (QAction* a : {m.PrintGraph1, m.CopyGraph1}) a->setEnabled(kPrintingBuilt);
    for (QAction* a : {m.Edit2, m.Import1}) a->setEnabled(kDataDialogsBuilt);
    for (QAction* a : {m.Settings1, m.WindowSettings1, m.WindowSettings2})
        connect(a, &QAction::triggered, this, [this] {
            settingsCommands_->WindowSettings1Click(menu_.FittoScatterplots1->isEnabled());
        });
    connect(m.TValues1, &QAction::triggered, settingsCommands_, &TSettingsCommands::TValues1Click);
    connect(m.Preferences1, &QAction::triggered, settingsCommands_,
            &TSettingsCommands::Preferences1Click);
    // Enabled once the dialogs are attached.
    for (QAction* a :
         {m.Settings1, m.WindowSettings1, m.WindowSettings2, m.Preferences1, m.TValues1})
        a->setEnabled(false);
    m.Text1->menuAction()->setEnabled(kDrawingObjectsBuilt);
    m.Line1->menuAction()->setEnabled(kDrawingObjectsBuilt);
    toolbar_->DrawingTextButton->setEnabled(kDrawingObjectsBuilt);
    toolbar_->LineButton->setEnabled(kDrawingObjectsBuilt);
    m.ShowExpressionEvaluator1->setEnabled(false);  // until the evaluator is attached

    // F1 anywhere opens the help of the focused control; inside a menu, of the hovered item.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [this] { ShowHelp(FocusedHelpContext()); });
    for (QMenu* menu : menuBar()->findChildren<QMenu*>()) menu->installEventFilter(this);
    m.GraphPopupMenu->installEventFilter(this);
}

void TKxMainWindow::ReadCommandLine(const QStringList& args) {
    std::vector<std::string> names;
    for (const QString& a : args) names.push_back(a.toStdString());
    const TCommandLineResult r = ::ReadCommandLine(
        names, [](const std::string& f) { return QFileInfo(QString::fromStdString(f)).isFile(); });
    for (const std::string& message : r.Errors) ShowError(QString::fromStdString(message));
    commandLineFile_ = QString::fromStdString(r.FileToOpen);
}

bool TKxMainWindow::OpenStatusFile(const QString& fileName) {
    return fileCommands_->OpenStatusFile(fileName);
}

bool TKxMainWindow::CanDiscard() {
    return fileCommands_->CanDiscard();
}

void TKxMainWindow::SetExpressionEvaluator(TExpressionEvaluator* evaluator) {
    evaluator_ = evaluator;
    evaluator->SettingsHook = [this] { return GetExpressionSettings(); };
    evaluator->ReturnHook = [this] { FocusEntryField(); };
    evaluator->GraphHook = [this](const std::string& text, ExprPtr expr) {
        GraphFromEvaluator(text, std::move(expr));
    };
    evaluator->HelpHook = [](int context) { ShowHelp(context); };
    // F6 belongs to whichever of the two windows is active.
    evaluator->OnActivationChanged = [this](bool active) {
        menu_.ShowExpressionEvaluator1->setShortcut(active ? QKeySequence()
                                                           : QKeySequence(Qt::Key_F6));
    };
    menu_.ShowExpressionEvaluator1->setEnabled(true);
}

void TKxMainWindow::SetHelpWindow(THelpWindow* help) {
    help_ = help;
    SetHelpHandler([help](int context) { help->ShowHelpContext(context); });
}

void TKxMainWindow::SetAboutBox(TAboutBox* about) {
    about_ = about;
}

void TKxMainWindow::SetSettingsDialogs(TGraphWindowDlg* window, TGraphParametersDlg* parameters,
                                       TPreferencesDlg* preferences) {
    settingsCommands_->SetDialogs(window, parameters, preferences);
    for (QAction* a : {menu_.Settings1, menu_.WindowSettings1, menu_.WindowSettings2})
        a->setEnabled(window != nullptr);
    menu_.TValues1->setEnabled(parameters != nullptr);
    menu_.Preferences1->setEnabled(preferences != nullptr);
}

ExprSettings TKxMainWindow::GetExpressionSettings() const {
    return CurrentExprSettings();
}

void TKxMainWindow::GraphFromEvaluator(const std::string& text, ExprPtr parsed) {
    entry_->GraphFromEvaluator(text, std::move(parsed));
}

void TKxMainWindow::ResetSettings() {
    SuspendRedraw();
    view_->ResetViewSettings();
    ApplyExprSettings(ExprSettings{false, -1});
    entry_->SetGraphType(kCartesianGraph);
    ResumeRedraw();
}

void TKxMainWindow::SetCurrentFile(const QString& fileName) {
    currentFile_ = fileName;
    menu_.Save1->setEnabled(!fileName.isEmpty());
    const QString shown =
        fileName.isEmpty() ? QStringLiteral("Untitled") : QFileInfo(fileName).fileName();
    setWindowTitle(shown + QStringLiteral(" - Quorvane"));
}

void TKxMainWindow::UpdateMenus() {
    const bool lists = DataListCount() > 0;
    for (QAction* a : {menu_.Scatterplots1, menu_.Regression1, menu_.Export1})
        a->setEnabled(kDataDialogsBuilt && lists);
    const int scatterPlots = 0;  // scatter plots come with the data dialogs
    const bool fit = scatterPlots > 0 && entry_->GraphType() != kPolarGraph;
    menu_.FittoScatterplots1->setEnabled(fit);
    menu_.FittoScatterplots2->setEnabled(fit);
    const TWindowSettings& s = view_->Settings();
    menu_.ToolbarMenuItem->setText(toolbar_->isHidden() ? QStringLiteral("&Show Toolbar")
                                                        : QStringLiteral("&Hide Toolbar"));
    menu_.AxesMenuItem->setText(s.ShowAxes ? QStringLiteral("Hide &Axes")
                                           : QStringLiteral("Show &Axes"));
    menu_.GridMenuItem->setText(s.ShowGrid ? QStringLiteral("Hide &Grid")
                                           : QStringLiteral("Show &Grid"));
    menu_.Visible1->setChecked(entryPanel_->GraphVisibleCheckBox->isChecked());
}

void TKxMainWindow::ToolbarMenuItemClick() {
    toolbar_->setVisible(toolbar_->isHidden());
    UpdateMenus();
    RedrawGraph();  // the surface changes size
}

void TKxMainWindow::RebuildFileHistoryMenu() {
    QMenu* file = menu_.File1;
    const QList<QAction*> actions = file->actions();
    const qsizetype exit = actions.indexOf(menu_.Exit1);
    for (qsizetype i = exit + 1; i < actions.size(); ++i) {
        file->removeAction(actions[i]);
        actions[i]->deleteLater();
    }
    if (recentFiles_.Count() == 0) return;
    file->addSeparator()->setObjectName("FileHistorySeparator");
    for (int number = 1; number <= recentFiles_.Count(); ++number) {
        const QString name = QString::fromStdString(recentFiles_.FileNumber(number));
        QAction* item = file->addAction(QStringLiteral("&%1 %2").arg(number).arg(name));
        item->setObjectName(QStringLiteral("FileHistory%1").arg(number));
        item->setData(number);
        connect(item, &QAction::triggered, this, [this, number] { FileHistoryClick(number); });
    }
}

void TKxMainWindow::FileHistoryClick(int number) {
    fileCommands_->FileHistoryClick(number);
}

void TKxMainWindow::HelpContextMenuItemClick(int context) {
    ShowHelp(context);
}

void TKxMainWindow::TopicSearch1Click() {
    if (help_) help_->ShowTopicSearch();
}

void TKxMainWindow::About1Click() {
    if (!about_) return;
    about_->adjustSize();
    if (const QScreen* screen = this->screen())
        about_->move(screen->availableGeometry().center() - about_->rect().center());
    about_->exec();
}

void TKxMainWindow::closeEvent(QCloseEvent* event) {
    if (CanDiscard())
        event->accept();
    else
        event->ignore();
}

void TKxMainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shownOnce_) return;
    shownOnce_ = true;
    // Showing the window resized and redrew it; that is not a change of the user's work.
    view_->SetStatusChanged(false);
    FocusEntryField();
}

int TKxMainWindow::FocusedHelpContext() const {
    for (const QObject* o = focusWidget(); o != nullptr; o = o->parent())
        if (const int context = HelpContextOf(o)) return context;
    return HelpContextOf(this);
}

bool TKxMainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        if (auto* menu = qobject_cast<QMenu*>(watched)) {
            const int item = HelpContextOf(menu->activeAction());
            const int context = item != 0 ? item : HelpContextOf(menu);
            ShowHelp(context != 0 ? context : HelpContextOf(this));
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TKxMainWindow::ShowStatus(const QString& text) {
    statusArea_->ShowMessage(text);
}

void TKxMainWindow::GraphTypeShown(TGraphType type) {
    menu_.Cartesian1->setChecked(type == kCartesianGraph);
    menu_.Parametric1->setChecked(type == kParametricGraph);
    menu_.Polar1->setChecked(type == kPolarGraph);
}

std::vector<TGraphInfo*> TKxMainWindow::CurrentGraphs() {
    return model_->Graphs();
}

void TKxMainWindow::ShowCoordinates(const QString& text) {
    statusArea_->ShowCoordinates(text);
}

void TKxMainWindow::ShowGraphPopup(const QPoint& globalPos) {
    menu_.GraphPopupMenu->popup(globalPos);
}
