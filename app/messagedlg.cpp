#include "messagedlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

MessageDlg::MessageDlg(QWidget *parent)
    : QDialog(parent)
{
    label = new QLabel(this);
    // A new window gets at most two thirds of the screen's width: a longer
    // line (a message naming a folder) wraps instead of being cut off.
    label->setWordWrap(true);
    buttonBox = new QDialogButtonBox(Qt::Horizontal, this);
    connect(buttonBox, SIGNAL(clicked(QAbstractButton*)), this, SLOT(clicked(QAbstractButton*)));

    auto *layout = new QVBoxLayout;
    layout->addWidget(label);
    layout->addSpacing(10);
    layout->addWidget(buttonBox);
    setLayout(layout);

    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

void MessageDlg::setText(const QString &text)
{
    label->setText(text);
}

QPushButton *MessageDlg::addButton(const QString &text, int role)
{
    return buttonBox->addButton(text, QDialogButtonBox::ButtonRole(role));
}

void MessageDlg::clicked(QAbstractButton *button)
{
    // Callers should choose roles with a nonzero value, such as YesRole, since 0 also stands for a
    // dismissal.
    done(buttonBox->buttonRole(button));
}
