// The help window: HTML topics from the program's resources, addressed by context number,
// with contents, back/forward navigation and a Topic Search mode over the keyword index.
#pragma once

#include <QPointer>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <vector>

#include "help_topics.h"

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTextBrowser;
class QToolButton;
class QWidget;

class THelpWindow : public QWidget {
    Q_OBJECT

  public:
    // A separate top-level window even when given a parent (the parent only owns it). It is
    // never held up by a modal dialog: while one is open the help window belongs to it, beside
    // it on the screen, and goes back to its owner when the dialog closes.
    explicit THelpWindow(QWidget* parent = nullptr);

    // All numbered topics (contexts 1 to 23) with their titles, keywords and resources.
    static const std::vector<HelpTopic>& HelpTopics();

    // Shows and raises the window and loads the topic of this context number; an unknown
    // number shows the contents (context 1).
    void ShowHelpContext(int context);
    void ShowContents() { ShowHelpContext(kHelpContentsContext); }

    // Shows the window in Topic Search mode: the keyword index with its filter field focused.
    void ShowTopicSearch(const QString& filter = QString());

    // Context number of the topic on display, 0 when none is.
    int CurrentContext() const;

    // Follows a link the way a click in the page does: help topics open in the window,
    // web and mail addresses go to the external handler, anything else is ignored.
    void OpenLink(const QUrl& url);

    // Replaces the handler for web and mail addresses (QDesktopServices::openUrl by default).
    void SetExternalLinkHandler(std::function<void(const QUrl&)> handler);

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildIndex();
    void ApplyFilter(const QString& filter);
    void OpenIndexItem(QListWidgetItem* item);
    void SetSearchVisible(bool visible);
    void SourceChanged(const QUrl& url);
    void Present();
    void FollowModalDialog();

    QPointer<QWidget> modal_;  // the modal dialog the window belongs to for now

    QTextBrowser* browser_;
    QWidget* searchPanel_;
    QLineEdit* searchEdit_;
    QListWidget* indexList_;
    QToolButton* backButton_;
    QToolButton* forwardButton_;
    QToolButton* searchButton_;
    std::function<void(const QUrl&)> externalHandler_;
};
