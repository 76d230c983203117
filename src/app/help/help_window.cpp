// The help window: HTML topics from the program's resources, addressed by context number,
// with contents, back/forward navigation and a Topic Search mode over the keyword index.
#include "help_window.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QScreen>
#include <QTimer>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSplitter>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include "help_placement.h"

namespace {

// Two item data roles, because each index row carries two values: the topic's context number and
// the anchor inside that topic. BuildIndex writes them, and OpenIndexItem reads both back when a
// row is opened.
constexpr int kContextRole = Qt::UserRole;
constexpr int kAnchorRole = Qt::UserRole + 1;

// The parent owns the button. An ampersand in the text makes the next letter its Alt shortcut, so
// "&Back" answers to Alt+B.
QToolButton* MakeButton(const QString& name, const QString& text, const QString& tip,
                        QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(tip);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setAutoRaise(true);
    return button;
}

// QUrl keeps schemes in lower case, so exact comparison is enough. A relative link has an empty
// scheme, gives false here and is resolved by OpenLink as a page of the help.
bool IsExternalScheme(const QString& scheme) {
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
           scheme == QLatin1String("mailto");
}

}  // namespace

THelpWindow::THelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window),
      externalHandler_([](const QUrl& url) { QDesktopServices::openUrl(url); }) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Quorvane Help"));
    resize(780, 560);

    auto* buttons = new QHBoxLayout;
    auto* contentsButton = MakeButton(QStringLiteral("HelpContentsButton"), tr("&Contents"),
                                      tr("Show the list of all help topics"), this);
    searchButton_ = MakeButton(QStringLiteral("HelpSearchButton"), tr("&Topic Search"),
                               tr("Find a topic by a word in its title or keywords"), this);
    searchButton_->setCheckable(true);
    backButton_ = MakeButton(QStringLiteral("HelpBackButton"), tr("&Back"),
                             tr("Go back to the previous topic"), this);
    forwardButton_ = MakeButton(QStringLiteral("HelpForwardButton"), tr("&Forward"),
                                tr("Go forward again"), this);
    // The history is empty at first. From here on the browser's backwardAvailable and
    // forwardAvailable signals, connected below, switch these two.
    backButton_->setEnabled(false);
    forwardButton_->setEnabled(false);
    for (QToolButton* b : {contentsButton, searchButton_, backButton_, forwardButton_})
        buttons->addWidget(b);
    buttons->addStretch();

    searchPanel_ = new QWidget(this);
    searchPanel_->setObjectName(QStringLiteral("HelpSearchPanel"));
    auto* searchLayout = new QVBoxLayout(searchPanel_);
    searchLayout->setContentsMargins(0, 0, 0, 0);
    auto* searchLabel = new QLabel(tr("&Type a word to look for:"), searchPanel_);
    searchEdit_ = new QLineEdit(searchPanel_);
    searchEdit_->setObjectName(QStringLiteral("HelpSearchEdit"));
    searchEdit_->setClearButtonEnabled(true);
    searchLabel->setBuddy(searchEdit_);
    indexList_ = new QListWidget(searchPanel_);
    indexList_->setObjectName(QStringLiteral("HelpIndexList"));
    searchLayout->addWidget(searchLabel);
    searchLayout->addWidget(searchEdit_);
    searchLayout->addWidget(indexList_);

    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    // Links are routed through OpenLink, so that nothing but our own topics loads in the page.
    browser_->setOpenLinks(false);
    browser_->setOpenExternalLinks(false);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(searchPanel_);
    splitter->addWidget(browser_);
    // Only the page, at index 1, takes up extra width when the window grows; the search panel
    // keeps its own.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({230, 550});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->addLayout(buttons);
    layout->addWidget(splitter);

    BuildIndex();
    // Hidden directly, without SetSearchVisible: the button starts unchecked, so panel and button
    // already agree.
    searchPanel_->setVisible(false);
    searchEdit_->installEventFilter(this);
    indexList_->installEventFilter(this);

    connect(contentsButton, &QToolButton::clicked, this, [this] { ShowContents(); });
    // toggled also fires when SetSearchVisible checks the button from code. The nested call then
    // finds the button in the wanted state and goes no further.
    connect(searchButton_, &QToolButton::toggled, this, [this](bool on) {
        SetSearchVisible(on);
        if (on) searchEdit_->setFocus();
    });
    connect(backButton_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forwardButton_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, backButton_, &QWidget::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forwardButton_, &QWidget::setEnabled);
    connect(browser_, &QTextBrowser::anchorClicked, this, &THelpWindow::OpenLink);
    connect(browser_, &QTextBrowser::sourceChanged, this, &THelpWindow::SourceChanged);
    connect(searchEdit_, &QLineEdit::textChanged, this, &THelpWindow::ApplyFilter);
    // Enter in the field opens the row that ApplyFilter selected, so a search needs no trip to the
    // list.
    connect(searchEdit_, &QLineEdit::returnPressed, this,
            [this] { OpenIndexItem(indexList_->currentItem()); });
    // A single click only selects, whatever the style's habit; a double click or Enter opens.
    connect(indexList_, &QListWidget::itemDoubleClicked, this, &THelpWindow::OpenIndexItem);
}

const std::vector<HelpTopic>& THelpWindow::HelpTopics() {
    return AllHelpTopics();
}

// The page is loaded before the window is presented. The contents topic must be in the table,
// because the fallback is dereferenced without another test.
void THelpWindow::ShowHelpContext(int context) {
    const HelpTopic* topic = FindHelpTopic(context);
    if (!topic) topic = FindHelpTopic(kHelpContentsContext);
    browser_->setSource(QUrl(HelpTopicUrl(*topic)));
    Present();
}

// FollowModalDialog comes first, so that the window already has its transient parent and its place
// when it appears. A minimised window needs showNormal, since show alone would leave it minimised.
void THelpWindow::Present() {
    FollowModalDialog();
    if (isMinimized()) showNormal();
    show();
    raise();
    activateWindow();
}

// Qt lets a modal dialog block every window but its own descendants, so the help window's
// platform window is made a transient child of the dialog for as long as the dialog is open,
// and placed beside it.
void THelpWindow::FollowModalDialog() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == this) modal = nullptr;
    // The parent may be a widget inside a window, while a transient parent has to be a top-level
    // one.
    QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    // Before the first show there is no platform window, and windowHandle would be null; create
    // makes one without showing it.
    if (!windowHandle()) create();
    QWindow* handle = windowHandle();
    QWidget* follow = modal ? modal : owner;
    // Asking for winId forces the followed window to have a platform window too.
    if (follow && !follow->windowHandle()) follow->winId();
    QWindow* parentHandle = follow ? follow->windowHandle() : nullptr;
    // A window must not become its own transient parent, and an unchanged parent is not set again.
    if (handle && parentHandle != handle && handle->transientParent() != parentHandle)
        handle->setTransientParent(parentHandle);
    // The event filter moves along with the dialog being followed. modal_ is a QPointer, so it
    // turns null by itself if that dialog has been destroyed, and there is nothing to remove.
    if (modal_ && modal_ != modal) modal_->removeEventFilter(this);
    // With no dialog open the window goes back to its owner but stays where it is on the screen.
    if (!modal) {
        modal_ = nullptr;
        return;
    }
    // The filter is there to catch the dialog's Hide event, on which eventFilter calls this method
    // again.
    if (modal_ != modal) {
        modal_ = modal;
        modal->installEventFilter(this);
    }
    QScreen* screen = modal->screen() ? modal->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect frame = frameGeometry();
    const QRect placed =
        HelpPlacementBeside(frame, modal->frameGeometry(), screen->availableGeometry());
    if (placed != frame) {
        // The frame's extent beyond the client area stays as it is.
        const QRect inner = geometry();
        // setGeometry takes the client area, but the placement is worked out for the outer frame.
        // For example, a frame at (100,100) of 800x600 with its client area at (108,131) of
        // 784x561, placed at (900,100) with 700x600, gives a client area at (908,131) of 684x561.
        setGeometry(QRect(placed.topLeft() + (inner.topLeft() - frame.topLeft()),
                          placed.size() - (frame.size() - inner.size())));
    }
}

// With no page loaded yet, the first topic fills the browser. ApplyFilter is called explicitly
// because setText emits textChanged only if the text differs. The focus is set here as well, since
// the button's handler does not run when the panel was already open. Selecting the text lets the
// next key typed replace the old filter.
void THelpWindow::ShowTopicSearch(const QString& filter) {
    if (browser_->source().isEmpty()) browser_->setSource(QUrl(HelpTopicUrl(AllHelpTopics()[0])));
    SetSearchVisible(true);
    searchEdit_->setText(filter);
    ApplyFilter(filter);
    Present();
    searchEdit_->setFocus();
    searchEdit_->selectAll();
}

// The section is cut off, so "qrc:/help/x.html#a" counts as the topic of "qrc:/help/x.html". A
// page that belongs to no numbered topic gives 0 as well.
int THelpWindow::CurrentContext() const {
    const HelpTopic* topic =
        FindHelpTopicByResource(browser_->source().toString(QUrl::RemoveFragment));
    return topic ? topic->context : 0;
}

void THelpWindow::OpenLink(const QUrl& url) {
    if (IsExternalScheme(url.scheme())) {
        if (externalHandler_) externalHandler_(url);
        return;
    }
    // Relative links are resolved against the page on display: "b.html#fit" on "qrc:/help/a.html"
    // becomes "qrc:/help/b.html#fit". Resolving also removes ".." steps, so the path test below
    // sees the final path: "../b.html" ends up as "/b.html" and is ignored.
    QUrl base = browser_->source();
    if (base.isEmpty()) base = QUrl(HelpTopicUrl(AllHelpTopics()[0]));
    const QUrl target = base.resolved(url);
    // Only pages of the help itself: no local files, no other resources.
    if (target.scheme() != QLatin1String("qrc") ||
        !target.path().startsWith(QLatin1String("/help/")) ||
        !QFile::exists(QLatin1Char(':') + target.path()))
        return;
    browser_->setSource(target);
}

// An empty function is accepted; OpenLink then does nothing for web and mail addresses.
void THelpWindow::SetExternalLinkHandler(std::function<void(const QUrl&)> handler) {
    externalHandler_ = std::move(handler);
}

void THelpWindow::keyPressEvent(QKeyEvent* event) {
    // Esc closes the window, as in the platform's help viewers; the fields pass it up.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The call is put off to the next pass of the event loop, so that the dialog can finish opening
// before its geometry is read. A hidden help window needs nothing here, because Present follows
// the dialog when it is shown.
bool THelpWindow::event(QEvent* event) {
    // A modal dialog opened while help is on display: help goes with it instead of freezing.
    if (event->type() == QEvent::WindowBlocked && isVisible())
        QTimer::singleShot(0, this, [this] { FollowModalDialog(); });
    return QWidget::event(event);
}

// Watches three objects: the index list, the filter field and the modal dialog being followed.
// Returning true swallows a key; the dialog's Hide returns false so that the dialog still handles
// it.
bool THelpWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == indexList_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            OpenIndexItem(indexList_->currentItem());
            return true;
        }
    }
    if (watched == modal_ && event->type() == QEvent::Hide) {
        // Once the dialog is gone, the next modal one (a message box's owner) or the owner.
        QTimer::singleShot(0, this, [this] { FollowModalDialog(); });
        return false;
    }
    if (watched == searchEdit_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
            key == Qt::Key_PageDown) {
            // Let the filter field steer the list, as in the index of a help system.
            QKeyEvent copy(QEvent::KeyPress, key, static_cast<QKeyEvent*>(event)->modifiers());
            // The focus stays in the field while the list moves its selection. The modifiers are
            // copied along, and keys such as Left and Right remain with the field for editing.
            QCoreApplication::sendEvent(indexList_, &copy);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Giving the list as parent appends the item and hands over ownership, so the rows keep the sorted
// order of BuildHelpIndex. The tooltip tells which topic a keyword leads to. Selecting the first
// row gives Enter something to open from the start.
void THelpWindow::BuildIndex() {
    for (const HelpIndexEntry& entry : BuildHelpIndex()) {
        auto* item = new QListWidgetItem(entry.text, indexList_);
        item->setData(kContextRole, entry.context);
        item->setData(kAnchorRole, entry.anchor);
        if (const HelpTopic* topic = FindHelpTopic(entry.context)) item->setToolTip(topic->title);
    }
    if (indexList_->count() > 0) indexList_->setCurrentRow(0);
}

// Rows are hidden rather than removed, so a shorter filter brings them back. A row that starts
// with the typed text wins over an earlier one that merely contains it: for "reg", "Regression" is
// selected although "Linear regression" stands above it. If nothing matches, the selection is
// cleared.
void THelpWindow::ApplyFilter(const QString& filter) {
    const QString typed = filter.trimmed();
    QListWidgetItem* firstShown = nullptr;
    QListWidgetItem* firstPrefix = nullptr;  // an entry that begins with what was typed
    for (int row = 0; row < indexList_->count(); ++row) {
        QListWidgetItem* item = indexList_->item(row);
        const HelpIndexEntry entry{item->text(), item->data(kContextRole).toInt()};
        const bool shown = HelpIndexEntryMatches(entry, filter);
        item->setHidden(!shown);
        if (shown && !firstShown) firstShown = item;
        if (shown && !firstPrefix && !typed.isEmpty() &&
            item->text().startsWith(typed, Qt::CaseInsensitive))
            firstPrefix = item;
    }
    // Typing selects the best match; an empty filter keeps the user's place.
    QListWidgetItem* current = indexList_->currentItem();
    if (!typed.isEmpty())
        indexList_->setCurrentItem(firstPrefix ? firstPrefix : firstShown);
    else if (!current || current->isHidden())
        indexList_->setCurrentItem(firstShown);
    if (QListWidgetItem* item = indexList_->currentItem()) indexList_->scrollToItem(item);
}

// The item is null when Enter is pressed and no row matches the filter. An empty anchor opens the
// topic at its top.
void THelpWindow::OpenIndexItem(QListWidgetItem* item) {
    if (!item || item->isHidden()) return;
    const HelpTopic* topic = FindHelpTopic(item->data(kContextRole).toInt());
    if (topic) browser_->setSource(QUrl(HelpTopicUrl(*topic, item->data(kAnchorRole).toString())));
}

// Keeps panel and button in step whichever of them started the change. The comparison ends the
// round trip through the button's toggled signal.
void THelpWindow::SetSearchVisible(bool visible) {
    searchPanel_->setVisible(visible);
    if (searchButton_->isChecked() != visible) searchButton_->setChecked(visible);
}

// The title is read from the loaded document, so the URL is not needed. Back and forward come
// through here too. A page without a title leaves the plain window name.
void THelpWindow::SourceChanged(const QUrl&) {
    const QString title = browser_->documentTitle();
    setWindowTitle(title.isEmpty() ? QStringLiteral("Quorvane Help")
                                   : QStringLiteral("Quorvane Help - ") + title);
}
