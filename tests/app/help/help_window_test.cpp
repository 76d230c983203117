// Tests of the help window: every context number opens its topic, links between topics work,
// outside addresses never load in the window, and Topic Search narrows and opens topics.
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <gtest/gtest.h>

#include "help_window.h"

namespace {

QString ReadResource(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(file.readAll());
}

class HelpWindowTest : public ::testing::Test {
  protected:
    HelpWindowTest() {
        window.SetExternalLinkHandler([this](const QUrl& url) { opened.push_back(url); });
        browser = window.findChild<QTextBrowser*>(QStringLiteral("HelpBrowser"));
        search = window.findChild<QLineEdit*>(QStringLiteral("HelpSearchEdit"));
        index = window.findChild<QListWidget*>(QStringLiteral("HelpIndexList"));
    }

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
        EXPECT_EQ(topics[i].context, static_cast<int>(i) + 1);
        EXPECT_FALSE(topics[i].title.isEmpty());
        EXPECT_FALSE(topics[i].keywords.isEmpty()) << topics[i].context;
        EXPECT_TRUE(QFile::exists(topics[i].resource)) << topics[i].resource.toStdString();
        resources.insert(topics[i].resource);
    }
    EXPECT_EQ(resources.size(), 26);
}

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
            const QString file =
                link.path().isEmpty() ? topic.resource : QStringLiteral(":/help/") + link.path();
            ASSERT_TRUE(QFile::exists(file))
                << topic.resource.toStdString() << " -> " << link.toString().toStdString();
            if (link.hasFragment()) {
                EXPECT_TRUE(
                    ReadResource(file).contains(QStringLiteral("name=\"%1\"").arg(link.fragment())))
                    << topic.resource.toStdString() << " -> " << link.toString().toStdString();
            }
        }
    }
}

TEST(HelpTopicsTest, ContentsLinksToEveryTopic) {
    const QString contents = ReadResource(QStringLiteral(":/help/contents.html"));
    for (const HelpTopic& topic : THelpWindow::HelpTopics()) {
        if (topic.context == kHelpContentsContext) continue;
        const QString file = topic.resource.mid(QStringLiteral(":/help/").size());
        EXPECT_TRUE(contents.contains(QStringLiteral("href=\"%1").arg(file))) << file.toStdString();
    }
}

TEST_F(HelpWindowTest, EveryContextShowsItsTopic) {
    for (const HelpTopic& topic : THelpWindow::HelpTopics()) {
        window.ShowHelpContext(topic.context);
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.CurrentContext(), topic.context);
        EXPECT_EQ(browser->documentTitle(), topic.title);
        EXPECT_GT(browser->toPlainText().size(), 400) << topic.context;
        EXPECT_TRUE(window.windowTitle().endsWith(topic.title));
    }
}

TEST_F(HelpWindowTest, UnknownContextShowsContents) {
    for (int context : {0, -1, 27, 9999}) {
        window.ShowHelpContext(context);
        EXPECT_EQ(window.CurrentContext(), kHelpContentsContext) << context;
    }
}

TEST_F(HelpWindowTest, SearchFilterNarrowsListAndEnterOpensTopic) {
    window.ShowHelpContext(3);
    window.ShowTopicSearch();
    ASSERT_TRUE(search->isVisible());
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
    ASSERT_GT(VisibleIndexRows(), 1);
    QListWidgetItem* first = index->currentItem();
    ASSERT_NE(first, nullptr);
    QTest::keyClick(search, Qt::Key_Down);
    EXPECT_NE(index->currentItem(), first);

    search->setText(QStringLiteral("find equation"));
    QListWidgetItem* item = index->currentItem();
    ASSERT_NE(item, nullptr);
    const QRect rect = index->visualItemRect(item);
    // A real double-click starts with a plain click; the test mouse needs it as well.
    QTest::mouseClick(index->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(index->viewport(), Qt::LeftButton, {}, rect.center());
    EXPECT_EQ(window.CurrentContext(), 17);
}

TEST_F(HelpWindowTest, LinkInPageNavigatesAndBackForwardReturn) {
    window.ShowHelpContext(11);
    browser->setFocus();
    QTest::keyClick(browser, Qt::Key_Tab);  // the first link of the page
    QTest::keyClick(browser, Qt::Key_Return);
    const int reached = window.CurrentContext();
    EXPECT_NE(reached, 11);
    EXPECT_NE(reached, 0);

    auto* back = window.findChild<QToolButton*>(QStringLiteral("HelpBackButton"));
    auto* forward = window.findChild<QToolButton*>(QStringLiteral("HelpForwardButton"));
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
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].scheme(), QStringLiteral("mailto"));
    for (const char* ignored : {"file:///etc/passwd", "qrc:/other/thing.html",
                                "qrc:/help/missing.html", "javascript:alert(1)"})
        window.OpenLink(QUrl(QString::fromLatin1(ignored)));
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_EQ(window.CurrentContext(), 18);

    window.OpenLink(QUrl(QStringLiteral("error_messages.html")));
    EXPECT_EQ(window.CurrentContext(), 19);
}

}  // namespace
