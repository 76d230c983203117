// The About box: product name, version and two links (web page and mail) that open in the
// user's browser or mail program.
#pragma once

#include <QDialog>
#include <QUrl>
#include <functional>

class QLabel;

class TAboutBox : public QDialog {
    Q_OBJECT

  public:
    explicit TAboutBox(QWidget* parent = nullptr);

    // Opens an address (QDesktopServices by default); replaceable for tests.
    std::function<void(const QUrl&)> OpenAddress;

    QLabel* ProductName;
    QLabel* Version;
    QLabel* WebLink;
    QLabel* MailLink;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
