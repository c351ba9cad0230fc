#include "DialogAbout.h"

#include "JLApplicationContext.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel *centredLabel(const QString &objectName, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

DialogAbout::DialogAbout(const JLApplicationContext *context, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
{
    setObjectName(QStringLiteral("DialogAbout"));
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The application's style sheet gives the box its whole look.

    auto *layout = new QVBoxLayout(this);
    auto *logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("labelLogo"));
    logo->setFixedSize(395, 124);
    logo->setAlignment(Qt::AlignCenter);
    // The pixmap is drawn at exactly the label's fixed size, so the logo is neither scaled nor
    // cropped.
    logo->setPixmap(QIcon(QStringLiteral(":/images/logoJackloom")).pixmap(QSize(395, 124)));
    layout->addWidget(logo, 0, Qt::AlignHCenter);
    layout->addStretch(1);

    auto *product = centredLabel(QStringLiteral("labelJackloom"),
                                 tr("%1 v%2").arg(context->windowTitle(), context->programVersion().toString()), this);
    QFont bold = product->font();
    bold.setWeight(QFont::Bold);
    product->setFont(bold);
    layout->addWidget(product);
    auto *copyright = centredLabel(QStringLiteral("label_2"), tr("Copyright &copy; 2026 Jackloom"), this);
    copyright->setTextFormat(Qt::RichText);
    layout->addWidget(copyright);
    layout->addWidget(centredLabel(QStringLiteral("label_3"), tr("All Rights Reserved"), this));
    // The address is HTML-escaped before it goes into the rich-text label, so characters in the
    // configured address cannot change the link's markup.
    const QString address = context->websiteUrl().toString();
    // The name "label_4" is what ties this label to on_label_4_linkActivated; renaming it silently
    // disconnects the link.
    auto *link =
        centredLabel(QStringLiteral("label_4"),
                     tr("<a href=\"%1\"><span style=\"text-decoration: underline; color:#ffffff;\">%1</span></a>")
                         .arg(address.toHtmlEscaped()),
                     this);
    link->setTextFormat(Qt::RichText);
    // The link opens the configured web site, never an address written in
    // the label itself.
    link->setOpenExternalLinks(false);
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    layout->addWidget(link);
    layout->addStretch(1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *ok = new QPushButton(tr("OK"), this);
    // This name ties the button to on_pushButtonOK_clicked.
    ok->setObjectName(QStringLiteral("pushButtonOK"));
    ok->setMinimumWidth(110);
    ok->setDefault(true);
    buttons->addWidget(ok);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    setWindowTitle(tr("About %1").arg(context->windowTitle()));
    // 440 x 310, unless a longer translation needs more room: then the box
    // grows to fit it rather than cut its texts.
    setFixedSize(QSize(440, 310).expandedTo(sizeHint()));
    // This must stay after every child is created and named; a widget added later would not be
    // connected.
    QMetaObject::connectSlotsByName(this);
}

DialogAbout::~DialogAbout() = default;

void DialogAbout::on_pushButtonOK_clicked()
{
    accept();
}

void DialogAbout::on_label_4_linkActivated(const QString &)
{
    // The activated link text is ignored; the context's address is opened instead.
    QDesktopServices::openUrl(m_context->websiteUrl());
}
