/*
 * Shows and edits the loaded company's settings row in talvero.mdb and runs the monthly closing.
 * load fills the analytic labels and period dates and calls aff_cloture, which puts the earliest
 * open month of compta.mdb into x_aaaamm and shows the open and closed date ranges. cmdok_Click
 * validates and saves the labels and period; Db1_, opened by load, serves it and cloture. The
 * closing button only reveals the Frame1 confirmation, whose Yes runs cloture: it checks the
 * month, then in one transaction moves its entries into histcompta.mdb, deletes them from
 * compta.mdb and moves the period start to the next month.
 */
#include "app/QD_preference.h"
#include "common/core/AppError.h"
#include "common/core/Dates.h"
#include "common/core/RunContext.h"
#include "common/db/Recordset.h"
#include "common/ui/Controls.h"
#include "common/ui/Qrfinit.h"
#include "common/ui/Services.h"
#include "common/widgets/DateBox.h"
#include "common/widgets/MonthBox.h"
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
using controls::button;
using controls::label;

// The fields of an entry line copied into the history, in the order they are written.
const QStringList kCopied = {"mvt_num", "mvt_pie", "mvt_mvt",  "mvt_lib",  "mvt_licp", "mvt_cpt",  "mvt_mon",
                             "mvt_cod", "mvt_let", "mvt_rel1", "mvt_rel2", "dte_mvt",  "dech_mvt", "tri_mvt",
                             "mvt_fac", "mvt_glv", "mvt_d",    "mvt_c",    "tri_bqe",  "mvt_bqe",  "mvt_ana1",
                             "mvt_ana2", "mvt_ana3", "mvt_ana4", "mvt_ana5"};
// History columns written as empty strings instead of copied, each only when the history table has
// it; with kCopied they become the parallel column and value lists in cloture.
const QStringList kBlanked = {"tri_ana", "tri_ana1", "tri_ana2", "tri_ana3", "tri_ana4", "tri_ana5"};
}

QD_preference::QD_preference()
{
    setObjectName(QStringLiteral("QD_preference"));
    setWindowTitle(QStringLiteral("les préférences de ce dossier"));
    auto* layout = new QVBoxLayout(this);
    Label1 = label(QStringLiteral("Label1"), QStringLiteral("Intutulé du dossier : "), this);
    Label2 = label(QStringLiteral("Label2"), QStringLiteral("Code du dossier : "), this);
    layout->addWidget(Label1);
    layout->addWidget(Label2);

    auto* ana = new QGroupBox(QStringLiteral("INTITULES DES VENTILATIONS ANALYTIQUES"), this);
    auto* af = new QFormLayout(ana);
    // Six label boxes, while load and cmdok_Click touch a spe_ana field only when the settings
    // table has it.
    for (int a = 0; a < 6; ++a) {
        txtspe_ana[a] = controls::textBox(QStringLiteral("txtspe_ana%1").arg(a + 1), 30, ana);
        af->addRow(QStringLiteral("Groupe %1").arg(a + 1), txtspe_ana[a]);
    }
    layout->addWidget(ana);

    auto* period = new QHBoxLayout;
    mskdeb = new DateBox(this);
    mskdeb->setObjectName(QStringLiteral("mskdeb"));
    mskfin = new DateBox(this);
    mskfin->setObjectName(QStringLiteral("mskfin"));
    period->addWidget(new QLabel(QStringLiteral("Les écritures comptables auront une date >= au  "), this));
    period->addWidget(mskdeb);
    period->addWidget(new QLabel(QStringLiteral("et <= au"), this));
    period->addWidget(mskfin);
    layout->addLayout(period);
    for (DateBox* b : {mskdeb, mskfin})
        b->installEventFilter(this);

    // Monthly closing
    lblcloture = label(QStringLiteral("lblcloture"), QString(), this);
    lblecrit = label(QStringLiteral("lblecrit"), QString(), this);
    layout->addWidget(lblcloture);
    layout->addWidget(lblecrit);
    auto* month = new QHBoxLayout;
    month->addWidget(new QLabel(QStringLiteral("Le prochain mois à clôturer est le :"), this));
    mskclo = new MonthBox(this);
    mskclo->setObjectName(QStringLiteral("mskclo"));
    month->addWidget(mskclo);
    cmdcloture = button(QStringLiteral("cmdcloture"), QStringLiteral("Cloture mensuelle"), this);
    month->addWidget(cmdcloture);
    layout->addLayout(month);
    // Confirmation frame for the closing; load hides it, and the closing buttons swap it with OK
    // and Annuler.
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* f1 = new QVBoxLayout(Frame1);
    f1->addWidget(new QLabel(QStringLiteral("Nous allons clôturer le mois affiché ci-contre."), Frame1));
    f1->addWidget(new QLabel(QStringLiteral("Vous ne pourrez plus saisir d'écritures sur ce mois/année"), Frame1));
    f1->addWidget(new QLabel(QStringLiteral("Etes-vous certain de vouloir lancer cette procédure ?"), Frame1));
    auto* fb = new QHBoxLayout;
    cmdval_clo = button(QStringLiteral("cmdval_clo"), QStringLiteral("Oui"), Frame1);
    cmdabd_clo = button(QStringLiteral("cmdabd_clo"), QStringLiteral("Non"), Frame1);
    fb->addWidget(cmdval_clo);
    fb->addWidget(cmdabd_clo);
    f1->addLayout(fb);
    layout->addWidget(Frame1);

    auto* buttons = new QHBoxLayout;
    cmdok = button(QStringLiteral("cmdok"), QStringLiteral("OK"), this);
    Cmdannule = button(QStringLiteral("Cmdannule"), QStringLiteral("Annuler"), this);
    buttons->addWidget(cmdok);
    buttons->addWidget(Cmdannule);
    layout->addLayout(buttons);

    connect(cmdok, &QPushButton::clicked, this, &QD_preference::cmdok_Click);
    connect(Cmdannule, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdcloture, &QPushButton::clicked, this, &QD_preference::cmdcloture_Click);
    connect(cmdabd_clo, &QPushButton::clicked, this, &QD_preference::cmdabd_clo_Click);
    connect(cmdval_clo, &QPushButton::clicked, this, &QD_preference::cmdval_clo_Click);
}

bool QD_preference::eventFilter(QObject* o, QEvent* e)
{
    if (auto* b = qobject_cast<DateBox*>(o)) {
        if (e->type() == QEvent::FocusIn) {
            // Selecting all on entry lets a typed date replace the old one.
            b->selectAll();
        } else if (e->type() == QEvent::FocusOut) {
            b->controle_date();   // 20yy for a two-digit year; no date empties the box
        }
    }
    return Form::eventFilter(o, e);
}

void QD_preference::load()
{
    Frame1->hide();
    try {
        // Kept open in Db1_ for cmdok_Click and cloture, which reread strspecif through it.
        Db1_ = Database::open(ctx.chemin_donnees + QStringLiteral("talvero.mdb"));
        Recordset rs = Db1_.query(QStringLiteral("select * from strspecif"));
        if (rs.eof())
            throw DbError(dberr::NoCurrentRow, QStringLiteral("Aucun enregistrement en cours."));
        // cloture compares ctx.code_dossier against a fixed code to decide whether the statement
        // check applies.
        ctx.code_dossier = rs.text(QStringLiteral("spe_cod"));
        ctx.nom_dossier = rs.text(QStringLiteral("spe_nom"));
        mskdeb->clear();
        mskfin->clear();
        for (int a = 0; a < 6; ++a) {
            const QString field = QStringLiteral("spe_ana%1").arg(a + 1);
            // A settings table without this label field, or with a null one, leaves that box
            // blank.
            if (rs.hasField(field) && !rs.isNull(field))
                txtspe_ana[a]->setText(rs.text(field));
        }
        // Once the period start is set, only the monthly closing moves it.
        if (rs.hasField(QStringLiteral("date_deb_tri")) && !rs.isNull(QStringLiteral("date_deb_tri"))) {
            // The display date is taken only when its key column date_deb_tri is filled, so a row
            // with a date but no key shows an empty, editable start.
            mskdeb->setText(rs.text(QStringLiteral("date_deb")));
            if (!mskdeb->date().isEmpty())
                mskdeb->setEnabled(false);
        }
        if (rs.hasField(QStringLiteral("date_fin_tri")) && !rs.isNull(QStringLiteral("date_fin_tri")))
            mskfin->setText(rs.text(QStringLiteral("date_fin")));
        Label1->setText(QStringLiteral("Intutulé du dossier : ") + ctx.nom_dossier);
        Label2->setText(QStringLiteral("Code du dossier : ") + ctx.code_dossier);
        aff_cloture();
    } catch (const AppError& e) {
        aff_erreur(e);
    }
    // Cleared whether or not loading failed.
    ui().setWaitCursor(false);
}

void QD_preference::cmdok_Click()
{
    const QString deb = mskdeb->date();
    const QString fin = mskfin->date();
    // Both dates are required and compared through their keys; an end equal to the start is
    // accepted.
    if (deb.isEmpty() || fin.isEmpty() || dates::key(fin) < dates::key(deb)) {
        msgbox(QStringLiteral("dates incohérentes"));
        (mskdeb->isEnabled() ? mskdeb : mskfin)->setFocus();
        return;
    }
    try {
        Recordset rs = Db1_.query(QStringLiteral("select * from strspecif"));
        if (rs.eof())
            throw DbError(dberr::NoCurrentRow, QStringLiteral("Aucun enregistrement en cours."));
        rs.edit();
        for (int a = 0; a < 6; ++a) {
            const QString field = QStringLiteral("spe_ana%1").arg(a + 1);
            if (rs.hasField(field))
                rs.set(field, txtspe_ana[a]->text());
        }
        rs.set(QStringLiteral("date_deb"), deb);
        // Each date is stored twice, as typed and as its key, which load and cloture compare.
        rs.set(QStringLiteral("date_deb_tri"), dates::key(deb));
        rs.set(QStringLiteral("date_fin"), fin);
        rs.set(QStringLiteral("date_fin_tri"), dates::key(fin));
        rs.update();
    } catch (const AppError& e) {
        aff_erreur(e);
        return;
    }
    ui().quit();
}

void QD_preference::aff_cloture()
{
    const Database compta = Database::open(ctx.chemin_donnees + QStringLiteral("compta.mdb"));
    // Entries with mvt_num '**' are left out of every range and of the closing; ordering by
    // tri_mvt makes the first row the earliest entry.
    const QString open = QStringLiteral("select dte_mvt, tri_mvt from strecrit where mvt_num <> '**' order by tri_mvt");
    // Emptied first so that, with no open entry, cloture finds nothing to close.
    x_aaaamm.clear();
    Recordset first = compta.query(open + QStringLiteral(" limit 1"));
    if (first.eof()) {
        lblecrit->setText(QStringLiteral("Aucune écriture n'est saisie.. "));
    } else {
        const QString dte = first.text(QStringLiteral("dte_mvt"));
        // The first six characters of tri_mvt name the month to close and match substr(tri_mvt, 1,
        // 6) in cloture.
        x_aaaamm = first.text(QStringLiteral("tri_mvt")).left(6);
        // The last seven characters of the date: a dd/mm/yyyy date gives mm/yyyy.
        mskclo->setText(dte.right(7));
        cmdcloture->setText(QStringLiteral("Clôture du Mois : ") + mskclo->text());
        // Appending to the ordered query gives "order by tri_mvt desc limit 1", the latest open
        // entry.
        Recordset last = compta.query(open + QStringLiteral(" desc limit 1"));
        lblecrit->setText(QStringLiteral("Ecritures non cloturées du : ") + dte + QStringLiteral(" au ") +
                          last.text(QStringLiteral("dte_mvt")));
    }
    lblcloture->setText(QStringLiteral("Aucune ecriture n'est clôturée"));

    const QString histPath = ctx.chemin_donnees + QStringLiteral("histcompta.mdb");
    // Without a history file the closing button is hidden, so no closing can start.
    if (!QFileInfo::exists(histPath)) {
        cmdcloture->hide();
        return;
    }
    cmdcloture->show();
    const Database hist = Database::open(histPath);
    Recordset h = hist.query(open);
    if (!h.eof()) {
        const QString from = h.text(QStringLiteral("dte_mvt"));
        // The first row gives the earliest closed date, the last row the latest.
        h.moveLast();
        lblcloture->setText(QStringLiteral("Ecritures cloturées du : ") + from + QStringLiteral(" au ") +
                            h.text(QStringLiteral("dte_mvt")));
    }
}

void QD_preference::cmdcloture_Click()
{
    Frame1->show();
    cmdok->hide();
    Cmdannule->hide();
}

void QD_preference::cmdabd_clo_Click()
{
    Frame1->hide();
    cmdok->show();
    Cmdannule->show();
}

void QD_preference::refuse(const QString& message)
{
    // Used by cloture for a refused closing: the wait cursor is cleared before the message, then
    // the whole preferences window closes.
    ui().setWaitCursor(false);
    msgbox(message);
    close();
}

void QD_preference::cmdval_clo_Click()
{
    try {
        // On false the message is already shown and, after a refusal, the window is closing; the
        // frame is left as it is.
        if (!cloture())
            return;
        Frame1->hide();
        cmdok->show();
        Cmdannule->show();
        // Refreshing recomputes x_aaaamm, so the button now offers the next open month.
        aff_cloture();
    } catch (const AppError& e) {
        aff_erreur(e);
    }
}

bool QD_preference::cloture()
{
    // Empty when aff_cloture found no open entry.
    if (x_aaaamm.isEmpty()) {
        msgbox(QStringLiteral("Aucune écriture n'est à clôturer."));
        return false;
    }
    WaitCursor wait;
    const QString month = x_aaaamm;
    const Database compta = Database::open(ctx.chemin_donnees + QStringLiteral("compta.mdb"));
    const QString inMonth = QStringLiteral(" from strecrit where substr(tri_mvt, 1, 6) = ? and mvt_num <> '**'");

    // Entries of the month with mvt_num above '89', compared as text, block the closing.
    if (compta.scalar(QStringLiteral("select count(*)") + inMonth + QStringLiteral(" and mvt_num > '89'"), {month})
            .toInt() > 0) {
        refuse(QStringLiteral("impossible - des écritures sont dans les échéanciers"));
        return false;
    }
    // For one company code only, entries of accounts starting with 51 that have tri_bqe of eight
    // zeros and mvt_num other than '00' block the closing; the message reports them as not matched
    // to statements.
    if (ctx.code_dossier == QLatin1String("KX") &&
        compta.scalar(QStringLiteral("select count(*)") + inMonth +
                          QStringLiteral(" and mvt_cpt like '51%' and tri_bqe = '00000000' and mvt_num <> '00'"),
                      {month})
                .toInt() > 0) {
        refuse(QStringLiteral("impossible - des écritures ne sont pointées sur les relevés"));
        return false;
    }

    // The new period start: the first day of the month after the closed one.
    int mm = month.right(2).toInt() + 1;
    int yyyy = month.left(4).toInt();
    if (mm == 13) {
        mm = 1;
        ++yyyy;
    }
    const QString debut = QStringLiteral("01/%1/%2").arg(mm, 2, 10, QLatin1Char('0')).arg(yyyy, 4, 10, QLatin1Char('0'));
    const QString debutKey = dates::key(debut);
    Recordset spec = Db1_.query(QStringLiteral("select * from strspecif"));
    if (spec.eof())
        throw DbError(dberr::NoCurrentRow, QStringLiteral("Aucun enregistrement en cours."));
    // opt gives no value for a missing bound, and an absent or empty bound skips its check below;
    // keys compare as text.
    const auto oldStart = spec.opt(QStringLiteral("date_deb_tri"));
    const auto end = spec.opt(QStringLiteral("date_fin_tri"));
    if (oldStart && !oldStart->isEmpty() && debutKey < *oldStart) {
        refuse(QStringLiteral("impossible - la clôture de ce mois ramènerait le début de la période au ") + debut +
               QStringLiteral(", avant le ") + dates::fromKey(*oldStart));
        return false;
    }
    if (end && !end->isEmpty() && debutKey > *end) {
        refuse(QStringLiteral("impossible - la clôture de ce mois placerait le début de la période au ") + debut +
               QStringLiteral(", après la fin de la période le ") + dates::fromKey(*end));
        return false;
    }

    // The move, the deletion and the new start in one transaction across the files.
    const QString histPath = ctx.chemin_donnees + QStringLiteral("histcompta.mdb");
    // Column names come from the history file itself, opened before attaching, so only columns it
    // has are named.
    const QStringList histFields = Database::open(histPath).fieldNames(QStringLiteral("strecrit"));
    auto hasHist = [&](const QString& f) { return histFields.contains(f, Qt::CaseInsensitive); };
    // into and from stay parallel: each history column is paired with its source, a copied field
    // or ''.
    QStringList into = kCopied, from = kCopied;
    for (const QString& f : kBlanked)
        if (hasHist(f)) {
            into << f;
            from << QStringLiteral("''");
        }
    // The sixth axis fields exist only after their upgrade, under whatever case it stored them.
    const bool comptaAna6 =
        compta.fieldNames(QStringLiteral("strecrit")).contains(QStringLiteral("mvt_ana6"), Qt::CaseInsensitive);
    // mvt_ana6 is copied only when both tables have it; a history column alone is not listed and
    // gets nothing written.
    if (hasHist(QStringLiteral("mvt_ana6")) && comptaAna6) {
        into << QStringLiteral("mvt_ana6");
        from << QStringLiteral("mvt_ana6");
    }
    if (hasHist(QStringLiteral("tri_ana6"))) {
        into << QStringLiteral("tri_ana6");
        from << QStringLiteral("''");
    }

    // Attaching both files to the compta connection puts every write of the closing under the one
    // transaction below.
    compta.attach(histPath, QStringLiteral("hist"));
    compta.attach(ctx.chemin_donnees + QStringLiteral("talvero.mdb"), QStringLiteral("tal"));
    try {
        Transaction t(compta);
        // "order by rowid" keeps the entries in their entry order in the history.
        const int moved = compta.execute(QStringLiteral("insert into hist.strecrit (") + into.join(QStringLiteral(", ")) +
                                             QStringLiteral(") select ") + from.join(QStringLiteral(", ")) +
                                             QStringLiteral(" from main.strecrit where substr(tri_mvt, 1, 6) = ? "
                                                            "and mvt_num <> '**' order by rowid"),
                                         {month});
        const int removed = compta.execute(
            QStringLiteral("delete from main.strecrit where substr(tri_mvt, 1, 6) = ? and mvt_num <> '**'"), {month});
        // A count mismatch throws before commit, so the new start is never written for a partial
        // move.
        if (moved != removed)
            throw DbError(dberr::Generic, QStringLiteral("Clôture interrompue : %1 lignes copiées, %2 supprimées")
                                              .arg(moved)
                                              .arg(removed));
        // Only the lowest-rowid settings row gets the new start, both as display date and as key.
        compta.execute(QStringLiteral("update tal.strspecif set date_deb = ?, date_deb_tri = ? "
                                      "where rowid = (select min(rowid) from tal.strspecif)"),
                       {debut, debutKey});
        t.commit();
    } catch (...) {
        // Both files are detached on any failure before the error goes on to cmdval_clo_Click.
        compta.detach(QStringLiteral("hist"));
        compta.detach(QStringLiteral("tal"));
        throw;
    }
    compta.detach(QStringLiteral("hist"));
    compta.detach(QStringLiteral("tal"));

    mskdeb->setText(debut);
    // Entry windows opened from now on refuse a date of the closed month.
    ctx.exo_deb_tri = debutKey;
    ui().setWaitCursor(false);
    msgbox(QStringLiteral("Traitement terminé"));
    return true;
}
