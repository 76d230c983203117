// Tests of the help window: every context number opens its topic, links between topics work,
// outside addresses never load in the window, and Topic Search narrows and opens topics.
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProxyStyle>
#include <QScrollBar>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <gtest/gtest.h>

#include "help_placement.h"
#include "help_window.h"

namespace {

// Returns an empty string when the file cannot be opened, so a search for an anchor in a missing
// page simply finds nothing. Whether the topic files exist is checked on its own in the table
// test.
QString ReadResource(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(file.readAll());
}

// Gives each test a fresh window and pointers to its browser, search edit and index list. The
// window owns those widgets, so the pointers are valid only as long as it lives.
class HelpWindowTest : public ::testing::Test {
  protected:
    HelpWindowTest() {
        // The handler just records each address, so a test can count what was passed outside
        // without starting a browser or mail program.
        window.SetExternalLinkHandler([this](const QUrl& url) { opened.push_back(url); });
        // findChild looks widgets up by object name and gives null when no child of that type has
        // it, so these strings must match the names set in the window.
        browser = window.findChild<QTextBrowser*>(QStringLiteral("HelpBrowser"));
        search = window.findChild<QLineEdit*>(QStringLiteral("HelpSearchEdit"));
        index = window.findChild<QListWidget*>(QStringLiteral("HelpIndexList"));
    }

    // The filter hides rows instead of removing them, so count() keeps giving the full total and
    // the hidden flag has to be read row by row.
    int VisibleIndexRows() const {
        int shown = 0;
        for (int row = 0; row < index->count(); ++row)
            shown += index->item(row)->isHidden() ? 0 : 1;
        return shown;
    }

    THelpWindow window;
    QTextBrowser* browser = nullptr;
    QLineEdit* search = nullptr;
    QListWidget* index = nullptr;
    std::vector<QUrl> opened;
};

TEST(HelpTopicsTest, TableHoldsContexts1To26WithDistinctExistingResources) {
    const auto& topics = THelpWindow::HelpTopics();
    ASSERT_EQ(topics.size(), 26u);
    QSet<QString> resources;
    for (size_t i = 0; i < topics.size(); ++i) {
        // Contexts follow the table order without gaps: index 0 holds context 1 and index 25 holds
        // context 26.
        EXPECT_EQ(topics[i].context, static_cast<int>(i) + 1);
        EXPECT_FALSE(topics[i].title.isEmpty());
        EXPECT_FALSE(topics[i].keywords.empty()) << topics[i].context;
        EXPECT_TRUE(QFile::exists(topics[i].resource)) << topics[i].resource.toStdString();
        // A set drops duplicates, so 26 entries at the end prove that no two topics share a page.
        resources.insert(topics[i].resource);
    }
    EXPECT_EQ(resources.size(), 26);
}

// A filter is taken as separate words that may stand in any order and may be parts of words. "line
// med" matches "Median-median line" because both pieces occur in it, while "median plot" fails on
// "plot". A filter that is empty or just spaces matches.
TEST(HelpTopicsTest, FilterNeedsEveryWordIgnoringCase) {
    const HelpIndexEntry entry{QStringLiteral("Median-median line"), 14};
    struct Case {
        const char* filter;
        bool matches;
    } cases[] = {
        {"", true},         {"  ", true},           {"median", true}, {"MEDIAN LINE", true},
        {"line med", true}, {"median plot", false}, {"x", false}};
    for (const Case& c : cases)
        EXPECT_EQ(HelpIndexEntryMatches(entry, QString::fromLatin1(c.filter)), c.matches)
            << c.filter;
}

// Every link between topics names an existing topic, and an anchor that exists in it.
TEST(HelpTopicsTest, LinksBetweenTopicsResolve) {
    const QRegularExpression href(QStringLiteral("href=\"([^\"]+)\""));
    for (const HelpTopic& topic : THelpWindow::HelpTopics()) {
        const QString html = ReadResource(topic.resource);
        for (auto it = href.globalMatch(html); it.hasNext();) {
            const QUrl link(it.next().captured(1));
            if (!link.scheme().isEmpty()) continue;  // outside addresses are tested elsewhere
            // A link that is just a fragment, such as "#models", has an empty path and points into
            // the page it stands on. Other relative links are file names under :/help/.
            const QString file =
                link.path().isEmpty() ? topic.resource : QStringLiteral(":/help/") + link.path();
            ASSERT_TRUE(QFile::exists(file))
                << topic.resource.toStdString() << " -> " << link.toString().toStdString();
            if (link.hasFragment()) {
                // Anchors are looked for as name="..." in the HTML text, so a section marked with
                // an id attribute instead would not be found.
                EXPECT_TRUE(
                    ReadResource(file).contains(QStringLiteral("name=\"%1\"").arg(link.fragment())))
                    << topic.resource.toStdString() << " -> " << link.toString().toStdString();
            }
        }
    }
}

// Every index entry names a section that its page has (or none: the top of the page).
TEST(HelpTopicsTest, KeywordAnchorsExistInTheirPages) {
    for (const HelpTopic& topic : THelpWindow::HelpTopics()) {
        const QString html = ReadResource(topic.resource);
        for (const HelpKeyword& keyword : topic.keywords) {
            if (keyword.anchor.isEmpty()) continue;
            EXPECT_TRUE(html.contains(QStringLiteral("name=\"%1\"").arg(keyword.anchor)))
                << topic.resource.toStdString() << ": " << keyword.text.toStdString() << " -> "
                << keyword.anchor.toStdString();
        }
    }
}

TEST(HelpTopicsTest, ContentsLinksToEveryTopic) {
    const QString contents = ReadResource(QStringLiteral(":/help/contents.html"));
    for (const HelpTopic& topic : THelpWindow::HelpTopics()) {
        // The contents page is itself a topic in the table and need not link to itself.
        if (topic.context == kHelpContentsContext) continue;
        const QString file = topic.resource.mid(QStringLiteral(":/help/").size());
        // The pattern leaves out the closing quote, so a link that goes on with a fragment after
        // the file name counts too.
        EXPECT_TRUE(contents.contains(QStringLiteral("href=\"%1").arg(file))) << file.toStdString();
    }
}

TEST_F(HelpWindowTest, EveryContextShowsItsTopic) {
    for (const HelpTopic& topic : THelpWindow::HelpTopics()) {
        window.ShowHelpContext(topic.context);
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.CurrentContext(), topic.context);
        // The title inside the HTML page must equal the one in the topic table, so a change to
        // either has to be made in both.
        EXPECT_EQ(browser->documentTitle(), topic.title);
        // More than 400 characters of plain text shows that a real page was rendered, not an empty
        // or nearly empty one.
        EXPECT_GT(browser->toPlainText().size(), 400) << topic.context;
        EXPECT_TRUE(window.windowTitle().endsWith(topic.title));
    }
}

TEST_F(HelpWindowTest, UnknownContextShowsContents) {
    // 0 and 27 lie just outside the valid range of 1 to 26; -1 and 9999 lie further out.
    for (int context : {0, -1, 27, 9999}) {
        window.ShowHelpContext(context);
        EXPECT_EQ(window.CurrentContext(), kHelpContentsContext) << context;
    }
}

TEST_F(HelpWindowTest, SearchFilterNarrowsListAndEnterOpensTopic) {
    // Starts on a topic other than the one searched for, so that context 14 further down can only
    // come from the Return key.
    window.ShowHelpContext(3);
    window.ShowTopicSearch();
    ASSERT_TRUE(search->isVisible());
    // Counted before anything is typed, as the baseline both for the narrowed list and for the
    // list after the edit is cleared.
    const int all = VisibleIndexRows();
    QTest::keyClicks(search, QStringLiteral("regres"));
    const int narrowed = VisibleIndexRows();
    EXPECT_GT(narrowed, 0);
    EXPECT_LT(narrowed, all);
    for (int row = 0; row < index->count(); ++row) {
        const QListWidgetItem* item = index->item(row);
        if (!item->isHidden()) {
            EXPECT_TRUE(item->text().contains(QStringLiteral("regres"), Qt::CaseInsensitive));
        }
    }
    ASSERT_NE(index->currentItem(), nullptr);  // an entry that begins with the text wins
    EXPECT_EQ(index->currentItem()->text(), QStringLiteral("Regression"));
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_EQ(window.CurrentContext(), 14);

    search->clear();
    EXPECT_EQ(VisibleIndexRows(), all);
    QTest::keyClicks(search, QStringLiteral("no such words"));
    EXPECT_EQ(VisibleIndexRows(), 0);
    QTest::keyClick(search, Qt::Key_Return);  // nothing to open: the page stays
    EXPECT_EQ(window.CurrentContext(), 14);
}

TEST_F(HelpWindowTest, ArrowKeyAndDoubleClickPickFromIndex) {
    window.ShowTopicSearch(QStringLiteral("error"));
    // Down needs a second visible row to move to, or the current item could not change.
    ASSERT_GT(VisibleIndexRows(), 1);
    QListWidgetItem* first = index->currentItem();
    ASSERT_NE(first, nullptr);
    // The key goes to the search edit, yet the list's current item must move: the user can pick an
    // entry without leaving the edit.
    QTest::keyClick(search, Qt::Key_Down);
    EXPECT_NE(index->currentItem(), first);

    search->setText(QStringLiteral("find equation"));
    QListWidgetItem* item = index->currentItem();
    ASSERT_NE(item, nullptr);
    // visualItemRect gives viewport coordinates, which is why the mouse events below go to the
    // viewport and not to the list itself.
    const QRect rect = index->visualItemRect(item);
    // A real double-click starts with a plain click; the test mouse needs it as well.
    QTest::mouseClick(index->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(index->viewport(), Qt::LeftButton, {}, rect.center());
    EXPECT_EQ(window.CurrentContext(), 17);
}

// Entries about one section of a long page open at that section, not at the page's top.
TEST_F(HelpWindowTest, SearchEntriesLandOnTheirSection) {
    // A small window keeps the pages taller than the view, so reaching a section needs a scroll
    // position above 0, which the last check in the loop relies on.
    window.resize(700, 400);
    struct Case {
        const char* typed;
        const char* entry;
        int context;
        const char* anchor;
    } cases[] = {
        {"zoom in", "zoom in", 1, "the-toolbar"},
        {"hand tool", "hand tool", 1, "the-toolbar"},
        {"scroll bars", "scroll bars", 1, "scroll-bars-and-keys"},
        {"toolbar", "toolbar", 1, "the-toolbar"},
        {"median-median", "median-median line", 14, "the-median-median-line"},
    };
    for (const Case& c : cases) {
        // Every case starts from topic 18. Four cases in a row open context 1, so without this
        // reset a search that did nothing could pass on the page left by the case before.
        window.ShowHelpContext(18);
        window.ShowTopicSearch(QString::fromLatin1(c.typed));
        ASSERT_NE(index->currentItem(), nullptr) << c.typed;
        EXPECT_EQ(index->currentItem()->text(), QString::fromLatin1(c.entry));
        QTest::keyClick(search, Qt::Key_Return);
        EXPECT_EQ(window.CurrentContext(), c.context) << c.typed;
        EXPECT_EQ(browser->source().fragment(), QString::fromLatin1(c.anchor)) << c.typed;
        EXPECT_GT(browser->verticalScrollBar()->value(), 0) << c.typed;
    }
}

// A style that opens items on a single click (as some desktops set it).
class SingleClickStyle : public QProxyStyle {
  public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        // A nonzero answer makes Qt's item views emit their activated signal on a single click.
        // The test below uses this to show that a click still just selects the entry.
        if (hint == QStyle::SH_ItemView_ActivateItemOnSingleClick) return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

TEST_F(HelpWindowTest, SingleClickSelectsEnterOpensEscapeCloses) {
    SingleClickStyle style;
    index->setStyle(&style);
    window.ShowHelpContext(5);
    window.ShowTopicSearch(QStringLiteral("regression"));
    QListWidgetItem* item = nullptr;
    // The loop ends as soon as the item is found; if no row has this text, item stays null and the
    // assertion below stops the test.
    for (int row = 0; row < index->count() && !item; ++row)
        if (index->item(row)->text() == QStringLiteral("quartic regression"))
            item = index->item(row);
    ASSERT_NE(item, nullptr);
    QTest::mouseClick(index->viewport(), Qt::LeftButton, {}, index->visualItemRect(item).center());
    EXPECT_EQ(index->currentItem(), item);
    EXPECT_EQ(window.CurrentContext(), 5);  // selected, not opened
    QTest::keyClick(index, Qt::Key_Return);
    EXPECT_EQ(window.CurrentContext(), 14);
    EXPECT_EQ(browser->source().fragment(), QStringLiteral("models"));

    ASSERT_TRUE(window.isVisible());
    QTest::keyClick(search, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    // Escape has just hidden the window, so it is opened again to try the same key from the page
    // browser.
    window.ShowHelpContext(3);
    QTest::keyClick(browser, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    // setStyle does not take ownership, and the local style is destroyed before the fixture's
    // window. Null puts the list back on the application's style first.
    index->setStyle(nullptr);
}

TEST_F(HelpWindowTest, LinkInPageNavigatesAndBackForwardReturn) {
    window.ShowHelpContext(11);
    browser->setFocus();
    QTest::keyClick(browser, Qt::Key_Tab);  // the first link of the page
    QTest::keyClick(browser, Qt::Key_Return);
    // The test does not fix which topic the first link leads to; it remembers the one reached so
    // that Forward can be compared with it.
    const int reached = window.CurrentContext();
    EXPECT_NE(reached, 11);
    EXPECT_NE(reached, 0);

    auto* back = window.findChild<QToolButton*>(QStringLiteral("HelpBackButton"));
    auto* forward = window.findChild<QToolButton*>(QStringLiteral("HelpForwardButton"));
    // click() does nothing on a disabled button, so the enabled state is asserted first.
    ASSERT_TRUE(back->isEnabled());
    back->click();
    EXPECT_EQ(window.CurrentContext(), 11);
    ASSERT_TRUE(forward->isEnabled());
    forward->click();
    EXPECT_EQ(window.CurrentContext(), reached);
}

TEST_F(HelpWindowTest, OutsideAddressesNeverLoadInTheWindow) {
    window.ShowHelpContext(18);
    window.OpenLink(QUrl(QStringLiteral("mailto:someone@example.com")));
    window.OpenLink(QUrl(QStringLiteral("https://example.com/page")));
    // An assertion, not an expectation, because the next line indexes into the vector.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].scheme(), QStringLiteral("mailto"));
    // None of these is reported to the handler or loaded: a local file, a resource outside /help,
    // a help page that does not exist and a script. The count stays at 2 and the topic at 18.
    for (const char* ignored : {"file:///etc/passwd", "qrc:/other/thing.html",
                                "qrc:/help/missing.html", "javascript:alert(1)"})
        window.OpenLink(QUrl(QString::fromLatin1(ignored)));
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_EQ(window.CurrentContext(), 18);

    // A bare file name is taken as a help page and opens inside the window.
    window.OpenLink(QUrl(QStringLiteral("error_messages.html")));
    EXPECT_EQ(window.CurrentContext(), 19);
}

// Input that reaches the help window the way the window system delivers it, so that a modal
// dialog's block applies (events sent straight to a widget would bypass it).
void ClickThroughWindow(QWidget* widget) {
    // windowHandle() is null until the native window has been created, so the widget's window must
    // have been shown before this is called. The click position is mapped into that window's
    // coordinates.
    QWidget* top = widget->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {},
                      widget->mapTo(top, widget->rect().center()));
}

// Sets up an owner window, an application-modal dialog and a help window, leaving the last two
// hidden so that each test chooses the order in which they appear.
class HelpBesideModalTest : public ::testing::Test {
  protected:
    HelpBesideModalTest() : help(&owner) {
        owner.setGeometry(0, 0, 400, 300);
        owner.show();
        dialog.setGeometry(10, 10, 300, 200);
        // Set while the dialog is still hidden, since a change of modality on a visible window
        // does not take effect until it is hidden and shown again.
        dialog.setWindowModality(Qt::ApplicationModal);
    }
    // Hiding the dialog ends the modal block while help and owner still exist; the members are
    // destroyed after this body.
    ~HelpBesideModalTest() override { dialog.hide(); }

    // Contents and Topic Search answer clicks and typing while the dialog stays open.
    void ExpectUsable() {
        auto* searchButton = help.findChild<QToolButton*>(QStringLiteral("HelpSearchButton"));
        auto* edit = help.findChild<QLineEdit*>(QStringLiteral("HelpSearchEdit"));
        // The button toggles, so it must start unchecked for one click to leave it checked.
        ASSERT_FALSE(searchButton->isChecked());
        ClickThroughWindow(searchButton);
        EXPECT_TRUE(searchButton->isChecked());
        edit->setFocus();
        // The key is sent to the native window, and Qt hands it to the focused widget, hence the
        // setFocus just before.
        QTest::keyClick(help.windowHandle(), Qt::Key_Z);
        EXPECT_EQ(edit->text(), QStringLiteral("z"));
        ClickThroughWindow(help.findChild<QToolButton*>(QStringLiteral("HelpContentsButton")));
        EXPECT_EQ(help.CurrentContext(), kHelpContentsContext);
        EXPECT_TRUE(dialog.isVisible());
        // Confirms that the dialog was still modal throughout; had it closed, the clicks above
        // would prove nothing.
        EXPECT_EQ(QApplication::activeModalWidget(), &dialog);
    }

    // Declared first so that it is destroyed last. The dialog is its child and has by then removed
    // itself, so owner does not try to delete a member.
    QWidget owner;
    QDialog dialog{&owner};
    THelpWindow help;
};

TEST_F(HelpBesideModalTest, HelpOpenedFromModalDialogTakesInputBesideIt) {
    dialog.show();
    help.ShowHelpContext(7);
    ASSERT_TRUE(help.isVisible());
    EXPECT_EQ(help.CurrentContext(), 7);
    ExpectUsable();
    // The two frames must not overlap, so neither window covers the other.
    EXPECT_FALSE(help.frameGeometry().intersects(dialog.frameGeometry()));
}

TEST_F(HelpBesideModalTest, HelpAlreadyOpenStaysUsableWhenModalDialogOpens) {
    help.ShowHelpContext(3);
    dialog.show();
    QTest::qWait(20);  // the window-blocked notice is answered from the event loop
    ExpectUsable();
}

TEST_F(HelpBesideModalTest, HelpReturnsToItsOwnerWhenDialogCloses) {
    dialog.show();
    help.ShowHelpContext(9);
    // While the dialog is open, help is attached to the dialog's window and not to the owner's,
    // which the check after hiding depends on.
    ASSERT_EQ(help.windowHandle()->transientParent(), dialog.windowHandle());
    dialog.hide();
    // Runs the event loop for a moment so that work queued by hiding the dialog can finish before
    // the parent is read.
    QTest::qWait(20);
    EXPECT_EQ(help.windowHandle()->transientParent(), owner.windowHandle());
    EXPECT_TRUE(help.isVisible());
}

// Rectangles are x, y, width, height, and a moved window keeps a gap of 8 from the dialog. In the
// second case the dialog ends at 100 + 400 = 500, so help goes to 508. In the third, the right has
// too little room, so help goes to 1000 - 8 - 600 = 392.
TEST(HelpPlacementTest, BesideTheDialogWhereThereIsRoom) {
    const QRect screen(0, 0, 1600, 1000);
    struct Case {
        // In the fourth case the right side offers 1600 - 908 = 692 and the left 492, so the width
        // of 780 shrinks to 692. In the fifth, a top of 700 with height 500 would pass the bottom
        // at 1000, so the top becomes 500. In the last, the sides offer 192 and 92; the width
        // stops at 320 on the left and overlaps the dialog from 200 on.
        QRect current, avoid, expected;
    } cases[] = {
        // Already clear of the dialog: stays.
        {{900, 100, 600, 500}, {100, 100, 400, 300}, {900, 100, 600, 500}},
        // Room on the right: right of the dialog, tops level.
        {{200, 200, 600, 500}, {100, 100, 400, 300}, {508, 100, 600, 500}},
        // No room on the right, room on the left.
        {{1000, 200, 600, 500}, {1000, 150, 500, 300}, {392, 150, 600, 500}},
        // Room on neither side for the full width: narrowed on the roomier side.
        {{500, 100, 780, 560}, {500, 100, 400, 300}, {908, 100, 692, 560}},
        // Too tall for the dialog's top: kept on the screen.
        {{100, 600, 600, 500}, {100, 700, 400, 250}, {508, 500, 600, 500}},
        // No side has room even for the narrowest window: the roomier side, overlapping.
        {{0, 0, 700, 400}, {200, 0, 1300, 400}, {0, 0, 320, 400}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HelpPlacementBeside(c.current, c.avoid, screen), c.expected)
            << c.current.x() << "," << c.avoid.x();
    }
}

}  // namespace
