/*
 * Maintains the chart of accounts in strplan using the generic reference form. Account numbers are
 * normalised to nine characters, and the edit type is D or G. It can also answer an entry window
 * waiting for an account. When ctx.cpt_demande is set and adding is allowed, it opens straight
 * into add mode with that number. After an add, the number saved becomes the answer. leave or
 * closeEvent clears the request if the chart has no such account, then passes it to
 * account_picker::finish.
 */
#include "ledger/QD_plan.h"
#include "common/core/RunContext.h"
#include "common/print/PageWriter.h"
#include "common/ui/AccountPicker.h"
#include "common/ui/Services.h"
#include <QCloseEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {
RefTableForm::Design planDesign()
{
    RefTableForm::Design s;
    s.table = QStringLiteral("strplan");
    s.codeField = QStringLiteral("cpt_aff");
    s.caption = QStringLiteral("Les Affectations Comptables");
    s.gridCaption = QStringLiteral("LES AFFECTATIONS COMPTABLES");
    s.columns = {{QStringLiteral("cpt_aff"), QStringLiteral("N° Compte")},
                 {QStringLiteral("cpt_lib"), QStringLiteral("Libellé de l'affectation comptable"), 260},
                 {QStringLiteral("cpt_edt"), QStringLiteral("Type d'édition")}};
    s.searches = {{QStringLiteral("selaff"), QStringLiteral("cpt_aff"), 9, true, QStringLiteral("N° Compte")},
                  {QStringLiteral("sellib"), QStringLiteral("cpt_lib"), 30, false, QStringLiteral("Libellé")}};
    s.kindField = QStringLiteral("cpt_edt");
    s.kinds = {{QStringLiteral("Tous"), {}},
               {QStringLiteral("Détaillé"), QStringLiteral("D")},
               {QStringLiteral("Global"), QStringLiteral("G")}};
    s.deleteQuestion = QStringLiteral("Etes-vous sûr de vouloir supprimer le compte ");
    s.printTitle = QStringLiteral("LE PLAN COMPTABLE");
    s.printRules = {1100, 7000};
    s.printHeadings = {{QStringLiteral("N° Compte"), 50},
                       {QStringLiteral("Intitulé du Compte"), 1500},
                       {QStringLiteral("Type d'édition"), 7200}};
    // Permission to add or modify comes from the chart-specific flags, not from the general ones.
    s.flagAdd = &ctx.mode_ajout_cpt;
    s.flagModify = &ctx.mode_modif_cpt;
    return s;
}
}

QD_plan::QD_plan(QWidget* parent) : RefTableForm(planDesign(), parent)
{
    setObjectName(QStringLiteral("QD_plan"));
    txtcpt_aff = addEditBox(QStringLiteral("txtcpt_aff"), QStringLiteral("N° Compte"), 9);
    txtcpt_lib = addEditBox(QStringLiteral("txtcpt_lib"), QStringLiteral("Libellé "), 50);
    Option2 = addEditOptions(QStringLiteral("Option2"), QStringLiteral("Type d'édition"),
                             {QStringLiteral("Détail"), QStringLiteral("Global")});
    // The hidden box holds the letter of the checked button, and new records start as "D".
    txtcpt_edt = addHiddenBox(QStringLiteral("txtcpt_edt"), 1);
    Option2[0]->setChecked(true);
    connect(Option2[0], &QRadioButton::clicked, this, [this] { txtcpt_edt->setText(QStringLiteral("D")); });
    connect(Option2[1], &QRadioButton::clicked, this, [this] { txtcpt_edt->setText(QStringLiteral("G")); });
    setCodeBox(txtcpt_aff);
    setLabelBox(txtcpt_lib);
    onLostFocus(txtcpt_aff, [this] { txtcpt_aff->setText(normalise(txtcpt_aff->text())); });
}

QString QD_plan::normalise(const QString& number)
{
    QString n = number.trimmed();
    // The number is padded on the right with zeros. For example, "512" becomes "512000000".
    // Numbers of nine or more characters after trimming are kept as they are.
    while (n.length() < 9)
        n += QLatin1Char('0');
    return n;
}

bool QD_plan::loadOwn()
{
    // Without a request, or when adding is not allowed, the form loads normally.
    if (ctx.cpt_demande.isEmpty() || !ctx.mode_ajout_cpt)
        return true;
    // An entry window asked for an account: straight into add mode, the number preset.
    efface_saisie();
    setModes(true, false);
    showEditFrame();
    txtcpt_aff->setEnabled(true);
    txtcpt_aff->setText(ctx.cpt_demande);
    txtcpt_aff->setFocus();
    // Returns false once the form has been put straight into add mode.
    return false;
}

void QD_plan::setVisible(bool visible)
{
    // Asked for an account while already open: shown as it is; an add under
    // way takes the requested number, as the add button would.
    if (visible && account_picker::pending() && !ctx.cpt_demande.isEmpty() && adding() && Frame2->isVisibleTo(this))
        txtcpt_aff->setText(ctx.cpt_demande);
    RefTableForm::setVisible(visible);
}

void QD_plan::efface_saisie()
{
    RefTableForm::efface_saisie();
    Option2[0]->setChecked(true);
    // Each cleared form returns to "Détail".
    txtcpt_edt->setText(QStringLiteral("D"));
}

void QD_plan::afterAjout()
{
    if (!ctx.cpt_demande.isEmpty())
        txtcpt_aff->setText(ctx.cpt_demande);
}

void QD_plan::affiche_ligne()
{
    txtcpt_aff->setText(gridValue(0));
    txtcpt_lib->setText(gridValue(1));
    // Any letter but "G" shows as "Détail", and OK saves it as "D".
    const bool global = gridValue(2) == QLatin1String("G");
    Option2[global ? 1 : 0]->setChecked(true);
    txtcpt_edt->setText(global ? QStringLiteral("G") : QStringLiteral("D"));
}

bool QD_plan::verifie_saisie()
{
    // The number is padded here too, in case the box never lost focus.
    txtcpt_aff->setText(normalise(txtcpt_aff->text()));
    return requireLabel();
}

void QD_plan::ecrit_fiche(Recordset& rs)
{
    rs.set(QStringLiteral("cpt_aff"), txtcpt_aff->text());
    rs.set(QStringLiteral("cpt_lib"), txtcpt_lib->text());
    // The saved letter comes from the radio button, not from the hidden box.
    rs.set(QStringLiteral("cpt_edt"), Option2[1]->isChecked() ? QStringLiteral("G") : QStringLiteral("D"));
}

void QD_plan::afterWrite(bool added)
{
    // A new account replaces a pending request.
    if (added && !ctx.cpt_demande.isEmpty())
        ctx.cpt_demande = txtcpt_aff->text();
}

void QD_plan::printRow(PageWriter& p, const Recordset& rs, int y)
{
    p.text(100, y, rs.text(QStringLiteral("cpt_aff")));
    p.text(1300, y, rs.text(QStringLiteral("cpt_lib")));
    p.text(7200, y, rs.text(QStringLiteral("cpt_edt")));
}

void QD_plan::cmdannule_Click()
{
    setModes(false, false);
    if (ctx.cpt_demande.isEmpty()) {
        // Without a pending request, cancel returns to the list.
        recherche_liste();
        return;
    }
    // With a request pending, cancel answers the waiting window instead of staying on the chart.
    leave();
}

void QD_plan::cmdquitte_Click()
{
    setModes(false, false);
    if (ctx.cpt_demande.isEmpty()) {
        close();   // a window waiting for an account is shown again (closeEvent)
        return;
    }
    leave();
}

// Empties the requested number when the chart has no account of it.
void QD_plan::verifie_demande()
{
    // When the chart is not open, no account can be confirmed, so the request is dropped.
    if (!Db1.isOpen()) {   // the chart could not be opened
        ctx.cpt_demande.clear();
        return;
    }
    if (!accountExists(ctx.cpt_demande))
        ctx.cpt_demande.clear();
}

void QD_plan::leave()
{
    try {
        verifie_demande();
    } catch (const std::exception& e) {
        fail(e);
        // On failure the form stays open and the picker is not answered.
        return;
    }
    // Marks the close as coming from leave, so closeEvent does not check the request a second
    // time.
    leaving_ = true;
    hide();
    close();
    ui().setWaitCursor(false);
}

void QD_plan::closeEvent(QCloseEvent* e)
{
    RefTableForm::closeEvent(e);
    // A close refused by the base form changes nothing.
    if (!e->isAccepted())
        return;
    setModes(false, false);
    // Without a waiting picker, closing only resets the modes.
    if (!account_picker::pending())
        return;
    // Closed by its close box too: the window that asked gets its answer back.
    if (!leaving_ && !ctx.cpt_demande.isEmpty()) {
        try {
            verifie_demande();
        } catch (const std::exception& ex) {
            fail(ex);
            // If the check fails, the waiting window receives an empty answer instead of an
            // unconfirmed number.
            ctx.cpt_demande.clear();
        }
    }
    hide();
    // The picker always receives the current request, which is empty if it was cleared above.
    account_picker::finish(ctx.cpt_demande);
}
