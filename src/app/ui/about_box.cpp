/*
 * Builds a fixed-size dialog with the program's name, its version and two labels that behave like
 * links. Each link label carries its address as its tooltip, and the dialog filters the events of
 * both. A left-button release on one of them turns the tooltip into a URL and passes it to
 * OpenAddress, a callback that can be replaced and goes to the desktop's handler by default. F1
 * opens help for the context number set in the constructor.
 */
#include "about_box.h"

#include <QDesktopServices>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "help_topics.h"
#include "main_menu.h"
#include "messages.h"

namespace {

const char* const kWebAddress = "https://quorvane.velnoria.example/";
const char* const kMailAddress = "mailto:quorvane@velnoria.example";

// The font is changed on a copy, so it has to be set back on the label to take effect. The parent
// owns the label.
QLabel* BoldCentred(QWidget* parent, const char* name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// The label holds plain text, so its look as a link comes from the font, palette and cursor set
// here, and the click is handled in TAboutBox::eventFilter.
QLabel* LinkLabel(QWidget* parent, const char* name, const QString& text, const QString& address) {
    QLabel* l = BoldCentred(parent, name, text);
    QFont f = l->font();
    f.setUnderline(true);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::blue);
    l->setPalette(p);
    l->setCursor(Qt::PointingHandCursor);
    // The hint holds the address that a click opens.
    l->setToolTip(address);
    return l;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName("AboutBox");
    setWindowTitle(QStringLiteral("About"));
    // This call replaces the whole set of window flags, so each title bar element wanted has to be
    // named.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    SetHelpContext(this, hcContents);
    OpenAddress = [](const QUrl& url) { QDesktopServices::openUrl(url); };

    auto* panel = new QFrame(this);
    panel->setObjectName("Panel1");
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* inner = new QVBoxLayout(panel);
    ProductName = BoldCentred(panel, "ProductName", QStringLiteral("Quorvane"));
    Version = BoldCentred(panel, "Version", QStringLiteral("Verson 1.0"));
    WebLink = LinkLabel(panel, "WebLink", QStringLiteral("quorvane.velnoria.example"),
                        QString::fromLatin1(kWebAddress));
    auto* orMail = new QLabel(QStringLiteral("or e-mail us at:"), panel);
    orMail->setAlignment(Qt::AlignCenter);
    MailLink = LinkLabel(panel, "MailLink", QStringLiteral("quorvane@velnoria.example"),
                         QString::fromLatin1(kMailAddress));
    for (QWidget* w : {static_cast<QWidget*>(ProductName), static_cast<QWidget*>(Version),
                       static_cast<QWidget*>(WebLink), static_cast<QWidget*>(orMail),
                       static_cast<QWidget*>(MailLink)})
        inner->addWidget(w);
    // Only these two labels are filtered; a click on the other texts opens nothing.
    WebLink->installEventFilter(this);
    MailLink->installEventFilter(this);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName("OKButton");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addStretch();
    layout->addLayout(buttons);
    // Ties the dialog to its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// The release is consumed even if OpenAddress is empty. Other buttons and events go on to QDialog.
bool TAboutBox::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (auto* label = qobject_cast<QLabel*>(watched)) {
            if (OpenAddress) OpenAddress(QUrl(label->toolTip()));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Keys other than F1 must reach QDialog, which closes the box on Esc and presses the default
// button on Enter.
void TAboutBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        ShowHelp(HelpContextOf(this));
        return;
    }
    QDialog::keyPressEvent(event);
}
