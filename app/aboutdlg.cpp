/*
 * Builds the about box's labels, picture and OK button, nests them in box layouts and hands the
 * outermost layout to setFixedDialogLayout(), which ties the dialog's size to it.
 */
#include "aboutdlg.h"

#include "dialoglayout.h"
#include "website.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

AboutDlg::AboutDlg(QWidget *parent)
    : QDialog(parent)
{
    titleLabel = new QLabel(QStringLiteral("<b>Morphane 3.0</b> <br>"
                                           "Copyright &copy; Ombrel. All rights reserved."), this);

    const QString supportPage = makerSite + QStringLiteral("/support.html");
    // The one argument fills both %1 places, the link's target and its visible text. It is escaped
    // first because the label parses it as HTML.
    supportLabel = new QLabel(QStringLiteral("Help and support: <br>"
                                             "<a href='%1' style='color: #6AA6F0;'>%1</a>")
                                  .arg(supportPage.toHtmlEscaped()), this);
    // Without this a click would only emit linkActivated(), which nothing here handles.
    supportLabel->setOpenExternalLinks(true);

    iconLabel = new QLabel(this);
    iconLabel->setPixmap(QPixmap(QStringLiteral(":/img/morphane-icon.png")));

    okButton = new QPushButton(QStringLiteral("OK"), this);
    connect(okButton, SIGNAL(clicked()), this, SLOT(okClicked()));

    auto *textLayout = new QVBoxLayout;
    textLayout->addWidget(titleLabel);
    textLayout->addWidget(supportLabel);
    textLayout->addSpacing(50);

    auto *iconLayout = new QVBoxLayout;
    iconLayout->addWidget(iconLabel);

    auto *topLayout = new QHBoxLayout;
    topLayout->addLayout(iconLayout);
    topLayout->addLayout(textLayout);

    auto *buttonLayout = new QHBoxLayout;
    buttonLayout->addStretch();
    buttonLayout->addWidget(okButton);

    auto *layout = new QVBoxLayout;
    layout->addLayout(topLayout);
    layout->addLayout(buttonLayout);
    setFixedDialogLayout(this, layout);
}

void AboutDlg::okClicked()
{
    // Closing only hides the dialog, as it has no delete-on-close attribute, so the same object
    // can be shown again.
    close();
}
