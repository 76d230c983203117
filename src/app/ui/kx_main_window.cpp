/*
 * Assembles the main window and passes messages between its parts: the work with its settings and
 * graphs, the entry area, the graph view, the menus and the command objects. The constructor
 * builds them in order of dependence, then loads the default settings and the command line's file
 * with redrawing suspended. Afterwards a change to the work arrives in WorkChanged() as a set of
 * flags, which sends it on to the toolbar, the entry, the picture and the menus. The window is
 * also the host the view calls for coordinates, the popup menu, scatter plots and tick spacings.
 * The evaluator, help window and dialogs are attached later through setters, so several handlers
 * test for them first.
 */
#include "kx_main_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QStackedWidget>
#include <QStatusTipEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "about_box.h"
#include "analysis_commands.h"
#include "alignable_scroll_bar.h"
#include "app_resources.h"
#include "command_line.h"
#include "data_commands.h"
#include "data_list.h"
#include "drawing_commands.h"
#include "entry_panel.h"
#include "expression_evaluator.h"
#include "file_commands.h"
#include "focus_paint_box.h"
#include "graph_list_box.h"
#include "graph_list_splitter.h"
#include "graph_wheel_zoom.h"
#include "graph_toolbar.h"
#include "help_topics.h"
#include "help_window.h"
#include "messages.h"
#include "picture_commands.h"
#include "picture_output.h"
#include "scatter_plot_commands.h"
#include "settings_commands.h"
#include "status_area.h"
#include "status_file_drop.h"
#include "status_transfer.h"

namespace {

constexpr int kBottomNotebookHeight = 81;
constexpr int kMinimumHeight = 88;

}  // namespace

// The order matters: BuildLayout() makes the widgets that the list, entry and view are given, the
// menu must exist before the command objects, and the drawing commands need the view.
TKxMainWindow::TKxMainWindow(const QStringList& args, QWidget* parent) : QMainWindow(parent) {
    InitAppResources();
    setObjectName("KxMainWindow");
    setWindowTitle(QStringLiteral("Quorvane"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/quorvane.svg")));
    SetHelpContext(this, hcContents);
    resize(612, 444);
    setMinimumHeight(kMinimumHeight);

    BuildLayout();
    menu_ = BuildMainMenu(menuBar(), this);
    work_ = new TWork(this);
    // WorkChanged() uses the entry, the view and the command objects, so a change that concerns
    // them must not be reported until they have been built below.
    work_->OnChanged = [this](uint32_t changes) { WorkChanged(changes); };
    listBox_ = new TGraphListBox(&work_->ShownLines(), [this] { return int(work_->ShownType()); });
    // The list shows whole lines only; what is left of the entry area stays empty.
    const auto fitList = [this](int bottomHeight) {
        // The division rounds down to whole lines, and at least one line stays even when the area
        // is too low for it. The frame is taken off before dividing and added again to the height.
        const int frame = 2 * listBox_->frameWidth();
        const int lines =
            (bottomHeight - entryPanel_->StripHeight() - frame) / TGraphListBox::kItemHeight;
        listBox_->setFixedHeight(std::max(1, lines) * TGraphListBox::kItemHeight + frame);
    };
    fitList(kBottomNotebookHeight);
    splitter_->OnBottomResized = fitList;
    // The cast relies on BuildLayout() giving the first page a QVBoxLayout. The stretch takes the
    // left-over pixels, so the list stays at the top and the entry strip at the bottom.
    auto* page = static_cast<QVBoxLayout*>(bottomNotebook_->widget(0)->layout());
    page->addWidget(listBox_);
    page->addStretch(1);
    page->addWidget(entryPanel_);
    entry_ = new TGraphEntry(this, *work_, listBox_, entryPanel_, this);
    view_ = new TGraphView(this, *work_, paintBox_, horzBar_, vertBar_, toolbar_, this);
    CreateCommands();
    CreateDesktopParts();
    ConnectMenu();

    // The reset and the opened file both ask for redraws; suspended here, they leave one picture
    // to be drawn at ResumeRedraw().
    view_->SuspendRedraw();
    BeginBusy();
    // This reports errors and notes the file name; the file is opened further down, once the
    // defaults are in place.
    ReadCommandLine(args);

    ResetSettings();
    // A file that cannot be read does not become current: Save must not overwrite it.
    if (commandLineFile_.isEmpty() || !OpenStatusFile(commandLineFile_)) SetCurrentFile(QString());
    UpdateMenus();

    view_->ResumeRedraw();
    EndBusy();
    // Comes after the settings, file and first redraw, so that starting up does not count as an
    // edit.
    fileCommands_->MarkUnchanged();
    // The file may have brought its own bounds, and the scroll bars must measure from those.
    view_->ResetScrollOrigin();
}

// The graphs go with the work; the file commands write the list of recent files back.
TKxMainWindow::~TKxMainWindow() = default;

// UpdateMenus() calls the first six objects without a test, so they must exist before it runs.
// analysisCommands_ comes last, and UpdateMenus() and WorkChanged() test it before use.
void TKxMainWindow::CreateCommands() {
    fileCommands_ = new TFileCommands(*this, menu_, this);
    settingsCommands_ = new TSettingsCommands(*this, menu_, this);
    dataCommands_ = new TDataCommands(*this, menu_, this);
    scatterPlotCommands_ = new TScatterPlotCommands(*this, menu_, this);
    drawingCommands_ = new TDrawingCommands(*this, menu_, view_, paintBox_, toolbar_, this);
    pictureCommands_ = new TPictureCommands(*this, menu_, this);
    analysisCommands_ = new TAnalysisCommands(*this, menu_, toolbar_, paintBox_, this);
}

void TKxMainWindow::CreateDesktopParts() {
    view_->SetSmoothCurves(desktop_.Values().SmoothCurves);
    // The pointer is not kept: the wheel filter makes the view its QObject parent and goes with
    // it.
    new TGraphWheelZoom(view_, paintBox_);
    new TStatusFileDrop(
        this, [this] { return CanDiscard(); },
        [this](const QString& file) { return OpenStatusFile(file); });
}

void TKxMainWindow::SetUserPreferences(const TUserPreferences& preferences) {
    desktop_.SetValues(preferences);
    // Takes effect with the next redraw; this call draws nothing itself.
    view_->SetSmoothCurves(preferences.SmoothCurves);
}

// The view calls this from SetBounds(), before the picture is drawn, so the adjusted spacings
// already appear in it.
void TKxMainWindow::BoundsStepped(TWindowSettings& settings, int width, int height) {
    desktop_.AdjustSpacings(settings, width, height);
}

void TKxMainWindow::PictureDrawn(const TWindowSettings& settings, int width, int height) {
    const QString notice = desktop_.TickNotice(settings, width, height);
    // An empty notice leaves the message in the status area alone, since this runs after every
    // picture.
    if (!notice.isEmpty()) ShowStatus(notice);
}

// Several flags can arrive in one call, and the order of the tests counts: the entry learns the
// graph type before the picture and the menus are brought up to date.
void TKxMainWindow::WorkChanged(uint32_t changes) {
    // Marks and the trace cursor follow the graphs before the picture is painted again.
    if (analysisCommands_) analysisCommands_->WorkChanged(changes);
    if (changes & wcToolbar) toolbar_->setVisible(work_->ShowToolbar);
    if (changes & wcGraphLists) entry_->SetGraphType(work_->ShownType());
    if (changes & wcPicture) RedrawGraph();
    if (changes & wcMenus) UpdateMenus();
    // Last on purpose: a redraw sets the view's changed state, so clearing it earlier would be
    // undone when wcPicture comes with the same call.
    if (changes & wcSavedState) view_->SetStatusChanged(false);
}

// Nests the layouts from the outside in: the status area lies below everything, the toolbar stands
// to the right, and the splitter divides the rest between the graph with its bars and the entry
// area. The list box is missing here because it needs the work, which the constructor creates
// afterwards.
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
    auto* graphPanel = new QWidget(uniPanel);
    graphPanel->setObjectName("GraphPanel");
    auto* graphArea = new QGridLayout(graphPanel);
    graphArea->setContentsMargins(0, 0, 0, 0);
    graphArea->setSpacing(0);
    paintBox_ = new TFocusPaintBox(uniPanel);
    paintBox_->setObjectName("GraphPaintBox");
    // With its size hint ignored, the surface takes whatever the fixed 16-pixel and 17-pixel bars
    // leave.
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

    bottomNotebook_ = new QStackedWidget(uniPanel);
    bottomNotebook_->setObjectName("BottomNotebook");
    // Made without a parent; the notebook adopts the page in addWidget().
    auto* page = new QWidget;
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->setSpacing(0);
    bottomNotebook_->addWidget(page);
    entryPanel_ = new TExpressionEntryPanel(page);
    // The list's area starts at its fixed height and may be dragged higher.
    splitter_ =
        new TGraphListSplitter(graphPanel, bottomNotebook_, kBottomNotebookHeight, uniPanel);
    uni->addWidget(splitter_, 1);
    top->addWidget(uniPanel, 1);

    toolbar_ = new TGraphToolbar(central);
    top->addWidget(toolbar_);
    statusArea_ = new TStatusArea(central);
    outer->addWidget(statusArea_);
}

// What no command object owns: the graph type, the automatic windows and colours of the Graph
// menu (the entry's and the view's), the evaluator, help and Exit.
void TKxMainWindow::ConnectMenu() {
    TMainMenu& m = menu_;
    connect(m.Exit1, &QAction::triggered, this, &QWidget::close);
    // Each action carries its graph type in data(), so one handler serves all three.
    for (QAction* a : {m.Cartesian1, m.Parametric1, m.Polar1})
        connect(a, &QAction::triggered, this,
                [this, a] { GraphTypeMenuItemClick(a->data().value<TGraphType>()); });
    // The two sets of four entries share a handler too; data() must hold the TAutoWindow value as
    // an int.
    for (QAction* a :
         {m.DefaultWindowSettings1, m.Trigonometric1, m.Proportional1, m.FittoScatterplots1,
          m.DefaultWindowSettings2, m.Trigonometric2, m.Proportional2, m.FittoScatterplots2})
        connect(a, &QAction::triggered, this, [this, a] {
            view_->AutoWindowSettingsClick(static_cast<TAutoWindow>(a->data().toInt()));
        });
    connect(m.BackgroundColor1, &QAction::triggered, view_,
            &TGraphView::BackgroundColorMenuItemClick);
    connect(m.Color1, &QAction::triggered, entry_, &TGraphEntry::GraphColorButtonClick);
    connect(m.Visible1, &QAction::triggered, this,
            [this] { entry_->GraphVisibleCheckBoxClick(true); });
    connect(m.ShowExpressionEvaluator1, &QAction::triggered, this, [this] {
        // Read at the time of the click, because the evaluator is attached after the menus are
        // connected.
        if (evaluator_) evaluator_->ShowAndFocus();
    });
    connect(m.Contents1, &QAction::triggered, this,
            [this] { HelpContextMenuItemClick(hcContents); });
    connect(m.TopicSearch1, &QAction::triggered, this, &TKxMainWindow::TopicSearch1Click);
    connect(m.Expressionlanguage1, &QAction::triggered, this,
            [this] { HelpContextMenuItemClick(hcExpressionLanguage); });
    connect(m.ExpressionErrorMessages1, &QAction::triggered, this,
            [this] { HelpContextMenuItemClick(hcErrorMessages); });
    connect(m.About1, &QAction::triggered, this, &TKxMainWindow::About1Click);
    m.ShowExpressionEvaluator1->setEnabled(false);  // until the evaluator is attached

    // F1 anywhere opens the help of the focused control; inside a menu, of the hovered item.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [this] { ShowHelp(FocusedHelpContext()); });
    // An open menu takes the keyboard, so the shortcut above does not fire there and eventFilter()
    // handles F1 instead. The search covers the menus that exist now; one added later would need
    // the filter installed as well.
    for (QMenu* menu : menuBar()->findChildren<QMenu*>()) menu->installEventFilter(this);
    m.GraphPopupMenu->installEventFilter(this);
}

void TKxMainWindow::ReadCommandLine(const QStringList& args) {
    std::vector<std::string> names;
    for (const QString& a : args) names.push_back(a.toStdString());
    // The leading :: picks the free function over this method. It is given a test for existing
    // files, so the parsing itself need not touch the disk through Qt.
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

// The evaluator is used at once and must not be null. The hooks hold this window's pointer, so
// they must not be called after the window is gone.
void TKxMainWindow::SetExpressionEvaluator(TExpressionEvaluator* evaluator) {
    evaluator_ = evaluator;
    evaluator->SettingsHook = [this] { return GetExpressionSettings(); };
    evaluator->ReturnHook = [this] { FocusEntryField(); };
    evaluator->GraphHook = [this](const std::string& text, ExprPtr expr) {
        // The parsed expression is moved along the whole way, so its ownership ends up with the
        // entry.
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
    // The handler keeps its own copy of the pointer, so the help window must live as long as help
    // can be asked for.
    SetHelpHandler([help](int context) { help->ShowHelpContext(context); });
}

void TKxMainWindow::SetAboutBox(TAboutBox* about) {
    about_ = about;
}

void TKxMainWindow::SetSettingsDialogs(TGraphWindowDlg* window, TGraphParametersDlg* parameters,
                                       TPreferencesDlg* preferences) {
    settingsCommands_->SetDialogs(window, parameters, preferences);
}

void TKxMainWindow::SetScatterPlotDialogs(TScatterPlotDlg* scatterPlots, TRegressDlg* regress,
                                          TRegressOutputDlg* output) {
    scatterPlotCommands_->SetDialogs(scatterPlots, regress, output);
}

ExprSettings TKxMainWindow::GetExpressionSettings() const {
    return CurrentExprSettings();
}

void TKxMainWindow::GraphFromEvaluator(const std::string& text, ExprPtr parsed) {
    entry_->GraphFromEvaluator(text, std::move(parsed));
}

// The suspension lets the reset and the list change end in a single picture. Reporting
// wcGraphLists makes the entry switch to the work's graph type.
void TKxMainWindow::ResetSettings() {
    SuspendRedraw();
    ResetWorkSettings(*work_);
    work_->Changed(wcGraphLists);
    ResumeRedraw();
}

void TKxMainWindow::SetCurrentFile(const QString& fileName) {
    fileCommands_->SetCurrentFile(fileName);
}

QString TKxMainWindow::CurrentFile() const {
    return fileCommands_->CurrentFile();
}

TRecentFileList& TKxMainWindow::RecentFiles() {
    return fileCommands_->RecentFiles();
}

// The title takes the file name without its folder, so /tmp/a.dat shows as a.dat; an empty name
// shows as Untitled.
void TKxMainWindow::SetDocumentName(const QString& fileName) {
    const QString shown =
        fileName.isEmpty() ? QStringLiteral("Untitled") : QFileInfo(fileName).fileName();
    setWindowTitle(shown + QStringLiteral(" - Quorvane"));
}

void TKxMainWindow::RemoveScatterPlotsOf(const std::string& listName) {
    scatterPlotCommands_->RemoveScatterPlotsOf(listName);
}

// Each command object brings its own items up to date; the window keeps the check mark of the
// graphed expression.
void TKxMainWindow::UpdateMenus() {
    dataCommands_->UpdateMenus();
    scatterPlotCommands_->UpdateMenus();
    settingsCommands_->UpdateMenus();
    fileCommands_->UpdateMenus();
    drawingCommands_->UpdateMenus();
    pictureCommands_->UpdateMenus();
    if (analysisCommands_) analysisCommands_->UpdateMenus();
    // The entry's check box is the source and the menu's mark follows it.
    menu_.Visible1->setChecked(entryPanel_->GraphVisibleCheckBox->isChecked());
}

void TKxMainWindow::HelpContextMenuItemClick(int context) {
    ShowHelp(context);
}

void TKxMainWindow::TopicSearch1Click() {
    if (help_) help_->ShowTopicSearch();
}

void TKxMainWindow::About1Click() {
    if (!about_) return;
    // The final size must be known before the box is centred. On a 1920 by 1080 area at the
    // origin, a box of 400 by 200 goes to 959 - 199 = 760 and 539 - 99 = 440.
    about_->adjustSize();
    if (const QScreen* screen = this->screen())
        about_->move(screen->availableGeometry().center() - about_->rect().center());
    about_->exec();
}

void TKxMainWindow::closeEvent(QCloseEvent* event) {
    // CanDiscard() decides; when it returns false the window stays open.
    if (CanDiscard())
        event->accept();
    else
        event->ignore();
}

void TKxMainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Qt sends a show event again whenever a hidden window is shown, and that must neither clear
    // the user's changes nor move the focus.
    if (shownOnce_) return;
    shownOnce_ = true;
    // Showing the window resized and redrew it; that is not a change of the user's work.
    view_->SetStatusChanged(false);
    FocusEntryField();
}

// Menu hints go to the window's own status area. Returning true keeps QMainWindow from handling
// them, which would put them in a standard status bar. An empty tip, sent when the pointer leaves
// an item, clears the message.
bool TKxMainWindow::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip) {
        statusArea_->ShowMessage(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

// Climbs from the focused widget through its parents and takes the first context that is not 0, so
// a control without one gets the help of its panel. With nothing focused the window's own context
// is used.
int TKxMainWindow::FocusedHelpContext() const {
    for (const QObject* o = focusWidget(); o != nullptr; o = o->parent())
        if (const int context = HelpContextOf(o)) return context;
    return HelpContextOf(this);
}

bool TKxMainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        if (auto* menu = qobject_cast<QMenu*>(watched)) {
            const int item = HelpContextOf(menu->activeAction());
            // Falls back from the hovered item to its menu and then to the window, with 0 meaning
            // no context.
            const int context = item != 0 ? item : HelpContextOf(menu);
            ShowHelp(context != 0 ? context : HelpContextOf(this));
            // The key is used up here, so the menu does not act on it.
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

void TKxMainWindow::ShowCoordinates(const QString& text) {
    statusArea_->ShowCoordinates(text);
}

QString TKxMainWindow::ShownCoordinates() const {
    // Read from the panel itself rather than from a stored copy: the view compares this text with
    // its own last one to see whether another command has written there.
    return statusArea_->CoordsPanel->text();
}

void TKxMainWindow::ShowGraphPopup(const QPoint& globalPos) {
    // popup() returns at once, unlike exec(), so the mouse handler that asked for it can finish.
    menu_.GraphPopupMenu->popup(globalPos);
}

TPictureParts TKxMainWindow::PictureParts() {
    return view_->PictureParts();
}

std::vector<IScatterPlotLayer*> TKxMainWindow::ScatterPlotLayers() {
    // The view exists before the scatter-plot commands do, so a request in between gets an empty
    // list.
    return scatterPlotCommands_ ? scatterPlotCommands_->Layers()
                                : std::vector<IScatterPlotLayer*>{};
}
