/*
 * Gates the change of the manager password. load reads the stored hash from the password file into
 * ctx.mot_gestion, and Btok_Click checks the typed text against it before opening hcmodcs2 by name
 * and closing this window. When no password file exists, load takes the installation's default
 * hash and goes straight to hcmodcs2 without asking. ctx.mot_gestion holds the hash both windows
 * work with, and hcmodcs2 replaces it once the new one is written.
 */
#include "app/hcmodcs1.h"
#include "app/ManagerPassword.h"
#include "common/core/Install.h"
#include "common/core/Passwords.h"
#include "common/core/RunContext.h"
#include "common/ui/Controls.h"
#include "common/ui/Qrfinit.h"
#include "common/ui/Services.h"
#include "common/ui/WindowRegistry.h"
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kCaption = QStringLiteral("Accès à la modification du mot de passe");
}

hcmodcs1::hcmodcs1()
{
    setObjectName(QStringLiteral("hcmodcs1"));
    setWindowTitle(kCaption);
    auto* layout = new QVBoxLayout(this);
    auto* frame = controls::frame(QStringLiteral("Frame1"), QStringLiteral("Sécurité"), this);
    auto* fl = new QHBoxLayout(frame);
    fl->addWidget(new QLabel(QStringLiteral("Actuel mot de passe:"), frame));
    Text1 = controls::passwordBox(QStringLiteral("Text1"), 10, frame);
    fl->addWidget(Text1);
    layout->addWidget(frame);
    auto* buttons = new QHBoxLayout;
    Btannuler = controls::button(QStringLiteral("Btannuler"), QStringLiteral("Annuler"), this);
    Btok = controls::button(QStringLiteral("Btok"), QStringLiteral("Suite"), this);
    buttons->addWidget(Btannuler);
    buttons->addWidget(Btok);
    layout->addLayout(buttons);

    connect(Btok, &QPushButton::clicked, this, &hcmodcs1::Btok_Click);
    // Enter in the password box runs the same check as the Suite button.
    connect(Text1, &QLineEdit::returnPressed, this, &hcmodcs1::Btok_Click);
    connect(Btannuler, &QPushButton::clicked, this, &QWidget::close);
}

void hcmodcs1::load()
{
    centre_fenetre(this, kCaption, 0);
    ctx.chemin_prog = install::programFolder();
    Text1->clear();
    // ctx.mot_gestion must be filled here, before any click, because Btok_Click verifies against
    // it; when the file exists, its first line is taken as the stored hash.
    if (QFileInfo::exists(manager_password::filePath())) {
        ctx.mot_gestion = manager_password::readFirstLine();
        Text1->setFocus();
        Btok->setDefault(true);
        return;
    }
    // No password file yet: the default of the installation stands, and the
    // change goes on without a question.
    ctx.mot_gestion = install::defaultManagerPasswordHash();
    WindowRegistry::instance().open(QStringLiteral("hcmodcs2"));
    close();
}

void hcmodcs1::Btok_Click()
{
    // A blank or spaces-only entry is refused with a plain message before any hash is compared.
    if (Text1->text().trimmed().isEmpty()) {
        msgbox(QStringLiteral("Mot de passe incorrect"));
        Text1->setFocus();
        return;
    }
    // The box keeps the trimmed text, so ' abc ' is verified as 'abc'.
    Text1->setText(Text1->text().trimmed());
    if (!passwords::verify(ctx.mot_gestion, Text1->text())) {
        msgbox(QStringLiteral("Mot de passe incorrect"), Buttons::Ok, Icon::Critical, QStringLiteral("Erreur"));
        Text1->setFocus();
        return;
    }
    WindowRegistry::instance().open(QStringLiteral("hcmodcs2"));
    close();
}
