/*
 * Builds a dialog with an email field and a startup tick, and turns the typed address into a web
 * request for the browser to open. The constructor creates and wires the widgets; subscribe later
 * reads the field, adds the product, platform and stored language, and encodes the variable values
 * before they enter the query. The dialog saves nothing itself: the tick goes in and out through
 * setShowOnStartup and showOnStartup.
 */
#include "welcomedlg.h"

#include "dialoglayout.h"
#include "storedsettings.h"
#include "website.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

WelcomeDlg::WelcomeDlg(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Welcome"));

    emailEdit = new QLineEdit(this);
    showOnStartupCheck = new QCheckBox(tr("Show this on startup"), this);
    auto *subscribeButton = new QPushButton(tr("Subscribe"), this);
    // The slot is looked up by its text at run time: renaming subscribe without changing this line
    // still compiles, but the button then does nothing.
    connect(subscribeButton, SIGNAL(clicked()), this, SLOT(subscribe()));

    auto *newsletterLabel = new QLabel(tr("Join our newsletter to stay tuned about news, discounts and freebies."), this);
    newsletterLabel->setWordWrap(true);
    auto *emailLabel = new QLabel(tr("Your Email:"), this);

    auto *emailLayout = new QHBoxLayout;
    emailLayout->addWidget(emailLabel);
    emailLayout->addWidget(emailEdit);
    emailLayout->addWidget(subscribeButton);

    auto *newsletterLayout = new QVBoxLayout;
    newsletterLayout->addWidget(newsletterLabel);
    newsletterLayout->addLayout(emailLayout);

    auto *groupBox = new QGroupBox(this);
    // Setting the layout makes the group box the parent of the label, field and button created
    // above with the dialog as parent.
    groupBox->setLayout(newsletterLayout);

    auto *groupLayout = new QVBoxLayout;
    groupLayout->addWidget(groupBox);

    auto *okButton = new QPushButton(QStringLiteral("OK"), this);
    // Enter closes the dialog: it would otherwise press Subscribe, the
    // first button, and complain of an empty address.
    okButton->setDefault(true);
    connect(okButton, SIGNAL(clicked()), this, SLOT(accept()));

    auto *bottomLayout = new QHBoxLayout;
    bottomLayout->addWidget(showOnStartupCheck);
    bottomLayout->addStretch();
    bottomLayout->addWidget(okButton);

    auto *layout = new QVBoxLayout;
    layout->addLayout(groupLayout);
    layout->addLayout(bottomLayout);
    setFixedDialogLayout(this, layout);
}

// The maker's server tells the builds apart by this code.
static QString platformCode()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("win");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("mac");
#else
    // Every system other than Windows and macOS reports this code.
    return QStringLiteral("linux");
#endif
}

// Encodes every reserved character, so that a typed "&", "#", "+" or "%"
// stays part of the value instead of changing the request.
static QString queryValue(const QString &text)
{
    // "a+b" becomes "a%2Bb". The encoded bytes are plain ASCII, so the Latin-1 conversion loses
    // nothing, even for text outside Latin-1.
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

void WelcomeDlg::subscribe()
{
    // The stored language, not one chosen in the preferences but not yet saved.
    const QString locale = storedLocaleName();
    const QString email = emailEdit->text();
    // Only an empty field stops here, with the dialog left open for another try; the address's
    // form is not checked.
    if (email.isEmpty()) {
        QMessageBox box(QMessageBox::Information, QString(), tr("Empty email"), QMessageBox::Ok, this);
        fitTitle(&box);
        box.exec();
        return;
    }

    QUrlQuery query;
    query.addQueryItem(QStringLiteral("product"), QStringLiteral("morphane"));
    query.addQueryItem(QStringLiteral("platform"), platformCode());
    query.addQueryItem(QStringLiteral("locale"), queryValue(locale));
    query.addQueryItem(QStringLiteral("email"), queryValue(email));

    QUrl url(makerSite + QStringLiteral("/subscribe.php"), QUrl::StrictMode);
    url.setQuery(query);
    QDesktopServices::openUrl(url);
}

bool WelcomeDlg::showOnStartup() const
{
    return showOnStartupCheck->isChecked();
}

void WelcomeDlg::setShowOnStartup(bool show)
{
    showOnStartupCheck->setChecked(show);
}
