/*
 * Takes a new manager password twice and stores it. Btok_Click requires both boxes to agree after
 * trimming, hashes the text, writes the hash through manager_password, then copies it into
 * ctx.mot_gestion and ends the program. load refuses to go on while another instance runs, closing
 * the window and quitting. Enter in the confirmation submits only while OK is the default button,
 * which editing the first box clears and any change of the confirmation restores.
 */
#include "app/hcmodcs2.h"
#include "app/ManagerPassword.h"
#include "common/core/Passwords.h"
#include "common/core/RunContext.h"
#include "common/ui/Controls.h"
#include "common/ui/Qrfinit.h"
#include "common/ui/Services.h"
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kCaption = QStringLiteral("Enregistrement d'un nouveau mot de passe");
}

hcmodcs2::hcmodcs2()
{
    setObjectName(QStringLiteral("hcmodcs2"));
    setWindowTitle(kCaption);
    auto* layout = new QVBoxLayout(this);
    auto* frame = controls::frame(QStringLiteral("Frame1"), QStringLiteral("Sécurité"), this);
    auto* fl = new QFormLayout(frame);
    Text1 = controls::passwordBox(QStringLiteral("Text1"), 10, frame);
    Text2 = controls::passwordBox(QStringLiteral("Text2"), 10, frame);
    fl->addRow(QStringLiteral("Nouveau mot de passe:"), Text1);
    fl->addRow(QStringLiteral("Confirmer le mot de passe:"), Text2);
    layout->addWidget(frame);
    auto* buttons = new QHBoxLayout;
    Btannuler = controls::button(QStringLiteral("Btannuler"), QStringLiteral("Annuler"), this);
    Btok = controls::button(QStringLiteral("Btok"), QStringLiteral("OK"), this);
    buttons->addWidget(Btannuler);
    buttons->addWidget(Btok);
    layout->addLayout(buttons);

    connect(Btok, &QPushButton::clicked, this, &hcmodcs2::Btok_Click);
    connect(Btannuler, &QPushButton::clicked, this, &QWidget::close);
    // Enter in the first box goes to the confirmation; typing there takes the
    // default away from OK, a change of the confirmation gives it back.
    connect(Text1, &QLineEdit::returnPressed, this, [this] { Text2->setFocus(); });
    connect(Text1, &QLineEdit::textEdited, this, [this] { Btok->setDefault(false); });
    connect(Text2, &QLineEdit::textChanged, this, [this] { Btok->setDefault(true); });
    connect(Text2, &QLineEdit::returnPressed, this, [this] {
        if (Btok->isDefault())
            Btok_Click();
    });
}

void hcmodcs2::load()
{
    if (ui().otherInstanceRunning()) {
        msgbox(QStringLiteral("Ce programme est déjà lancé"), Buttons::Ok, Icon::None, QStringLiteral("Applicatif Velno"));
        close();
        ui().quit();
        return;
    }
    centre_fenetre(this, kCaption, 0);
}

void hcmodcs2::Btok_Click()
{
    const QString nouveau = Text1->text().trimmed();
    // Both texts are trimmed before the comparison, so 'abc' and 'abc ' are accepted as equal; an
    // empty or unequal pair clears both boxes, and the confirmation must be typed again.
    if (nouveau.isEmpty() || Text2->text().trimmed() != nouveau) {
        msgbox(QStringLiteral("Mot de passe incorrect"), Buttons::Ok, Icon::Critical, QStringLiteral("Erreur"));
        Text1->clear();
        Text2->clear();
        Text1->setFocus();
        return;
    }
    const QString hashed = passwords::hash(nouveau);
    QString error;
    // On a write failure the error box shows the path and reason, ctx.mot_gestion keeps the old
    // hash, and the window stays open for another try.
    if (!manager_password::write(hashed, &error)) {
        aff_erreur(75, QStringLiteral("Erreur dans le chemin d'accès : ") + manager_password::filePath() +
                           QStringLiteral(" (") + error + QLatin1Char(')'));
        return;
    }
    // The context takes the new hash only after it has been written to the file.
    ctx.mot_gestion = hashed;
    close();
    ui().quit();
}
