/*
 * Creates a new company from the reference folder named by the path file. load reads that folder;
 * cmdok_Click checks the name, the two-character code and the folder abbreviation, builds the
 * target path beside the reference, asks for confirmation and calls creer. creer makes the folder
 * and copies each .mdb file of the reference into it. It then writes the name, code, creation day
 * and analytic labels into the copied talvero.mdb settings row, and adds the company to
 * societe.mdb in the program folder. ctx.chemin_donnees is switched along the way so each database
 * opens from the right folder.
 */
#include "app/QD_newdossier.h"
#include "common/core/AppError.h"
#include "common/core/Install.h"
#include "common/core/Passwords.h"
#include "common/core/RunContext.h"
#include "common/db/Recordset.h"
#include "common/ui/Controls.h"
#include "common/ui/Qrfinit.h"
#include "common/ui/Services.h"
#include <QDate>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {
using controls::textBox;

// One path component of safe characters: no separator, no dot, nothing the
// file system or the company list would read otherwise.
bool safeFolderName(const QString& name)
{
    // Uppercase letters, digits, dash and underscore only, one to ten of them; cmdok_Click
    // upper-cases the box first, so a typed "ab-1" becomes "AB-1" and passes, while "A.B" or
    // "../X" fails.
    static const QRegularExpression re(QStringLiteral("^[A-Z0-9_-]{1,10}$"));
    return re.match(name).hasMatch();
}
}

QD_newdossier::QD_newdossier()
{
    setObjectName(QStringLiteral("QD_newdossier"));
    setWindowTitle(QStringLiteral("Création d'un dossier"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    txtspe_nom = textBox(QStringLiteral("txtspe_nom"), 50, this);
    txtspe_cod = textBox(QStringLiteral("txtspe_cod"), 2, this);
    txtdoss = textBox(QStringLiteral("txtdoss"), 10, this);
    form->addRow(QStringLiteral("Intitulé du Dossier "), txtspe_nom);
    form->addRow(QStringLiteral("Code du dossier"), txtspe_cod);
    form->addRow(QStringLiteral("Abréviation dossier"), txtdoss);
    layout->addLayout(form);

    auto* ana = new QGroupBox(QStringLiteral("INTITULES DES VENTILATIONS ANALYTIQUES"), this);
    auto* af = new QFormLayout(ana);
    for (int a = 0; a < 5; ++a) {
        txtspe_ana[a] = textBox(QStringLiteral("txtspe_ana%1").arg(a + 1), 30, ana);
        af->addRow(QStringLiteral("Groupe %1").arg(a + 1), txtspe_ana[a]);
    }
    layout->addWidget(ana);

    Label10 = controls::label(QStringLiteral("Label10"), QStringLiteral("chemin des fichiers"), this);
    layout->addWidget(Label10);
    auto* buttons = new QHBoxLayout;
    cmdok = controls::button(QStringLiteral("cmdok"), QStringLiteral("OK"), this);
    Cmdannule = controls::button(QStringLiteral("Cmdannule"), QStringLiteral("Annuler"), this);
    buttons->addWidget(cmdok);
    buttons->addWidget(Cmdannule);
    layout->addLayout(buttons);

    connect(cmdok, &QPushButton::clicked, this, &QD_newdossier::cmdok_Click);
    connect(Cmdannule, &QPushButton::clicked, this, &QWidget::close);
    txtspe_cod->installEventFilter(this);
    txtdoss->installEventFilter(this);
}

bool QD_newdossier::eventFilter(QObject* o, QEvent* e)
{
    // Only the code and abbreviation boxes install this filter, so only their text is upper-cased
    // on leaving.
    if (e->type() == QEvent::FocusOut)
        if (auto* b = qobject_cast<QLineEdit*>(o))
            b->setText(b->text().toUpper());
    return Form::eventFilter(o, e);
}

void QD_newdossier::load()
{
    // The reference folder is the one the path file names.
    const QString pathFile = install::programFolder() + QStringLiteral("/CHEMIN.QF");
    // A missing or unreadable path file and an empty first line both give an empty string; OK then
    // stays disabled, so no folder can be made without a reference.
    QString first = install::pathFileLine(pathFile).value_or(QString());
    if (first.isEmpty()) {
        cmdok->setEnabled(false);
        aff_erreur(53, QStringLiteral("Fichier introuvable : ") + pathFile);
        return;
    }
    reference_ = install::folderPath(first);
    ctx.chemin_donnees = reference_;
}

void QD_newdossier::cmdok_Click()
{
    // Upper-cased again here so the checks and the stored values see upper case whatever the focus
    // order was.
    txtspe_cod->setText(txtspe_cod->text().toUpper());
    txtdoss->setText(txtdoss->text().toUpper());
    const QString nom = txtspe_nom->text();
    const QString code = txtspe_cod->text();
    const QString dossier = txtdoss->text();
    if (nom.trimmed().isEmpty()) {
        msgbox(QStringLiteral("L'intitulé du dossier est obligatoire"));
        txtspe_nom->setFocus();
        return;
    }
    if (code.trimmed().size() != 2) {
        msgbox(QStringLiteral("Le code du dossier doit avoir deux caractères"));
        txtspe_cod->setFocus();
        return;
    }
    if (!safeFolderName(dossier)) {
        msgbox(QStringLiteral("L'abréviation du dossier ne peut contenir que des lettres, des chiffres, "
                              "le tiret et le souligné - Création impossible"));
        txtdoss->setFocus();
        return;
    }

    // The new folder goes beside the reference folder, in its real parent.
    QDir parent(QDir::cleanPath(reference_));
    // cleanPath drops the trailing slash so cdUp climbs out of the reference itself: a reference
    // of /data/REF/ with abbreviation NEW gives /data/NEW/.
    parent.cdUp();
    const QString folder = parent.absolutePath() + QLatin1Char('/') + dossier + QLatin1Char('/');
    Label10->setText(QStringLiteral("Le dossier sera installé sous : ") + folder);

    // Answering No ends the program rather than returning to the form.
    if (msgbox(QStringLiteral("Etes-vous sûr de vouloir créer ce dossier ? "), Buttons::YesNo, Icon::Question) ==
        Answer::No) {
        ui().quit();
        return;
    }
    // Checked after the confirmation, against the name without its trailing slash; an existing
    // file of that name blocks creation too.
    if (QFileInfo::exists(parent.absoluteFilePath(dossier))) {
        msgbox(QStringLiteral("Un dossier porte déjà ce nom - Création impossible"));
        txtdoss->setFocus();
        return;
    }
    if (!creer(folder))
        return;
    msgbox(QStringLiteral("Dossier créé"));
    ui().quit();
}

bool QD_newdossier::creer(const QString& folder)
{
    WaitCursor wait;
    // mkdir makes only the last component, so it fails when the parent is gone or the name already
    // exists; nothing is removed in that case.
    if (!QDir().mkdir(folder)) {
        aff_erreur(75, QStringLiteral("Erreur dans le chemin d'accès : ") + folder);
        return false;
    }
    try {
        const QDir ref(reference_);
        // Only the top-level .mdb files of the reference are copied; folder ends with a slash, so
        // folder + file is the full target name.
        for (const QString& file : ref.entryList({QStringLiteral("*.mdb")}, QDir::Files)) {
            if (!QFile::copy(ref.filePath(file), folder + file))
                throw AppError(70, QStringLiteral("Copie impossible : ") + ref.filePath(file));
        }

        // Pointed at the new folder so talvero.mdb opens from the copy, not from the reference.
        ctx.chemin_donnees = folder;
        {
            const Database t = Database::open(ctx.chemin_donnees + QStringLiteral("talvero.mdb"));
            Recordset rs = t.query(QStringLiteral("select * from strspecif"));
            // The copied settings table must already hold a row; it is edited, never inserted.
            if (rs.eof())
                throw DbError(dberr::NoCurrentRow, QStringLiteral("Aucun enregistrement en cours."));
            rs.edit();
            rs.set(QStringLiteral("spe_nom"), txtspe_nom->text());
            rs.set(QStringLiteral("spe_cod"), txtspe_cod->text());
            // Creation day as eight digits, year first, so it sorts as text.
            rs.set(QStringLiteral("spe_dat"), QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
            for (int a = 0; a < 5; ++a)
                rs.set(QStringLiteral("spe_ana%1").arg(a + 1), txtspe_ana[a]->text());
            rs.update();
        }

        // Switched to the program folder, where the company list lives; after a successful return
        // ctx.chemin_donnees still points here.
        ctx.chemin_donnees = install::programFolder() + QLatin1Char('/');
        const Database s = Database::open(ctx.chemin_donnees + QStringLiteral("societe.mdb"));
        // The company's first password is the hash of its two-character code; soc_uti starts at
        // 'N', and the row keeps the folder path with its trailing slash.
        s.execute(QStringLiteral("INSERT INTO strsociete (soc_nom, soc_mot, soc_chemin, soc_uti, soc_dossier) "
                                 "VALUES (?, ?, ?, 'N', ?)"),
                  {txtspe_nom->text(), passwords::hash(txtspe_cod->text()), folder, txtdoss->text()});
    } catch (const AppError& e) {
        // Nothing half-made stays behind: the new folder goes with what was copied into it.
        QDir(folder).removeRecursively();
        aff_erreur(e);
        return false;
    }
    return true;
}
