/*
 * Maintains the journals in strparjrx using the generic reference form. The Option2 radio buttons
 * pick the journal kind, and the hidden txtjrx_typ box holds its letter. Only a treasury journal
 * shows and keeps an account, which is chosen from a combo of class-5 chart accounts filled by
 * liste_comptes_classe5. The combo's first nine characters are copied into the read-only
 * txtjrx_aff box. verifie_saisie confirms that account before ecrit_fiche stores it.
 */
#include "ledger/QD_parjrx.h"
#include "common/core/RunContext.h"
#include "common/print/PageWriter.h"
#include "common/ui/Services.h"
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {
// These letters follow the order of the Option2 buttons. Index 2 is "T", which is the treasury
// kind.
const QStringList kKinds = {QStringLiteral("V"), QStringLiteral("A"), QStringLiteral("T"), QStringLiteral("O"),
                            QStringLiteral("N")};
constexpr int kTreasury = 2;
// Its first nine characters are "Sélection", which is what verifie_saisie checks to detect that no
// account was chosen.
const QString kSelect = QStringLiteral("Sélectionner un compte");

RefTableForm::Design journalDesign()
{
    RefTableForm::Design s;
    s.table = QStringLiteral("strparjrx");
    s.codeField = QStringLiteral("jrx_num");
    s.caption = QStringLiteral("Les Affectations Comptables");
    s.gridCaption = QStringLiteral("LES JOURNAUX COMPTABLES");
    s.columns = {{QStringLiteral("jrx_num"), QStringLiteral("Code Journal")},
                 {QStringLiteral("jrx_lib"), QStringLiteral("Libellé du journal"), 260},
                 {QStringLiteral("jrx_typ"), QStringLiteral("Type ")},
                 {QStringLiteral("jrx_sect"), QStringLiteral("Section")},
                 {QStringLiteral("jrx_aff"), QStringLiteral("N° Compte Contrepartie")}};
    s.searches = {{QStringLiteral("selnum"), QStringLiteral("jrx_num"), 2, true, QStringLiteral("Code")},
                  {QStringLiteral("sellib"), QStringLiteral("jrx_lib"), 30, false, QStringLiteral("Libellé")},
                  {QStringLiteral("selaff"), QStringLiteral("jrx_aff"), 9, false, QStringLiteral("N° Compte")}};
    // The kind filter lists the same letters as kKinds, with "Tous" meaning no filter.
    s.kindField = QStringLiteral("jrx_typ");
    s.kinds = {{QStringLiteral("Tous"), {}},
               {QStringLiteral("Vente"), QStringLiteral("V")},
               {QStringLiteral("Achat"), QStringLiteral("A")},
               {QStringLiteral("Trésorerie"), QStringLiteral("T")},
               {QStringLiteral("Opérations diverses"), QStringLiteral("O")},
               {QStringLiteral("A-Nouveaux"), QStringLiteral("N")}};
    s.deleteQuestion = QStringLiteral("Etes-vous sûr de vouloir supprimer le journal : ");
    s.printTitle = QStringLiteral("LES JOURNAUX COMPTABLES");
    s.printRules = {1100, 7000, 7500};
    s.printHeadings = {{QStringLiteral("Code"), 50},
                       {QStringLiteral("Intitulé du Journal"), 1500},
                       {QStringLiteral("Type"), 7050},
                       {QStringLiteral("N° Compte de contrepartie"), 8000}};
    s.flagAdd = &ctx.mode_ajout;
    s.flagModify = &ctx.mode_modif;
    return s;
}
}

QD_parjrx::QD_parjrx(QWidget* parent) : RefTableForm(journalDesign(), parent)
{
    setObjectName(QStringLiteral("QD_parjrx"));
    txtjrx_num = addEditBox(QStringLiteral("txtjrx_num"), QStringLiteral("Code Journal"), 2);
    txtjrx_lib = addEditBox(QStringLiteral("txtjrx_lib"), QStringLiteral("Libellé "), 30);
    Option2 = addEditOptions(QStringLiteral("Option2"), QStringLiteral("Type de journal"),
                             {QStringLiteral("Vente"), QStringLiteral("Achat"), QStringLiteral("Trésorerie"),
                              QStringLiteral("Opérations diverses"), QStringLiteral("A-Nouveaux")});
    txtjrx_typ = addHiddenBox(QStringLiteral("txtjrx_typ"), 1);
    Label7 = new QLabel(QStringLiteral("N° Compte comptable"), Frame2);
    Label7->setObjectName(QStringLiteral("Label7"));
    Combo1 = new QComboBox(Frame2);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    // The combo is editable but never adds typed text to its list.
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    addEditRow(QString(), Label7);
    addEditRow(QString(), Combo1);
    txtjrx_aff = addEditBox(QStringLiteral("txtjrx_aff"), QString(), 9);
    txtjrx_aff->setReadOnly(true);
    txtjrx_sect = addEditBox(QStringLiteral("txtjrx_sect"), QStringLiteral("Section"), 5);
    setCodeBox(txtjrx_num);
    setLabelBox(txtjrx_lib);

    // Each button passes its own index, so the click handler picks the letter from kKinds by
    // position.
    for (int i = 0; i < Option2.size(); ++i)
        connect(Option2[i], &QRadioButton::clicked, this, [this, i] {
            try {
                Option2_Click(i);
            } catch (const std::exception& e) {
                fail(e);
            }
        });
    // Leaving the combo copies its first nine characters. For example, "512000000- Banque" gives
    // "512000000" in txtjrx_aff.
    onLostFocus(Combo1, [this] { txtjrx_aff->setText(Combo1->currentText().left(9)); });
    // The code is normalised and checked as soon as the box loses focus, and again on OK.
    onLostFocus(txtjrx_num, [this] { checkCode(); });
}

bool QD_parjrx::loadOwn()
{
    liste_comptes_classe5();
    return true;
}

void QD_parjrx::liste_comptes_classe5()
{
    Recordset rs = Db1.query(
        QStringLiteral("SELECT cpt_aff, cpt_lib FROM strplan WHERE substr(cpt_aff, 1, 1) = '5' ORDER BY cpt_aff"));
    Combo1->clear();
    // The placeholder is always item 0, so real accounts start at index 1.
    Combo1->addItem(kSelect);
    for (; !rs.eof(); rs.moveNext())
        Combo1->addItem(rs.text(QStringLiteral("cpt_aff")) + QStringLiteral("- ") + rs.text(QStringLiteral("cpt_lib")));
    Combo1->setCurrentIndex(0);
}

bool QD_parjrx::checkCode()
{
    txtjrx_num->setText(txtjrx_num->text().trimmed().toUpper());
    // The text is trimmed first, so " ab " becomes "AB" and is accepted, while "A" is refused.
    if (txtjrx_num->text().length() == 2)
        return true;
    msgbox(QStringLiteral(" Code obligatoire - 2 caracteres"));
    return false;
}

void QD_parjrx::showAccount(bool on)
{
    Label7->setVisible(on);
    txtjrx_aff->setVisible(on);
    Combo1->setVisible(on);
}

void QD_parjrx::Option2_Click(int index)
{
    txtjrx_typ->setText(kKinds[index]);
    if (index == kTreasury) {
        showAccount(true);
        // The list is refilled, so the combo returns to the placeholder.
        liste_comptes_classe5();
    } else {
        showAccount(false);
        // Leaving the treasury kind drops any account already chosen.
        txtjrx_aff->clear();
    }
}

void QD_parjrx::efface_saisie()
{
    RefTableForm::efface_saisie();
    // New journals default to the treasury kind.
    Option2[kTreasury]->setChecked(true);
    Option2_Click(kTreasury);
}

void QD_parjrx::affiche_ligne()
{
    txtjrx_num->setText(gridValue(0));
    txtjrx_lib->setText(gridValue(1));
    const QString kind = gridValue(2);
    txtjrx_sect->setText(gridValue(3));
    const QString account = gridValue(4);
    txtjrx_aff->setText(account);
    const int index = kKinds.indexOf(kind);
    // An unknown kind letter leaves the buttons and the account boxes as they were.
    if (index >= 0) {
        Option2[index]->setChecked(true);
        Option2_Click(index);
    }
    liste_comptes_classe5();
    if (!account.isEmpty()) {
        for (int i = 1; i < Combo1->count(); ++i)
            if (Combo1->itemText(i).section(QLatin1Char('-'), 0, 0) == account) {
                Combo1->setCurrentIndex(i);
                break;
            }
    }
}

bool QD_parjrx::verifie_saisie()
{
    if (!checkCode()) {
        txtjrx_num->setFocus();
        return false;
    }
    if (!requireLabel())
        return false;
    int index = kTreasury;
    // With several buttons checked the last one wins. With none checked the kind defaults to
    // treasury.
    for (int i = 0; i < Option2.size(); ++i)
        if (Option2[i]->isChecked())
            index = i;
    txtjrx_typ->setText(kKinds[index]);
    if (index != kTreasury) {
        // Non-treasury journals are saved without an account.
        txtjrx_aff->clear();
        return true;
    }
    const QString account = Combo1->currentText().left(9);
    // A blank account, or the unchanged placeholder, is refused.
    if (account == QStringLiteral("Sélection") || account.trimmed().isEmpty()) {
        msgbox(QStringLiteral("Vous devez sélectionner un N° Compte"));
        Combo1->setFocus();
        return false;
    }
    // A treasury journal's account is the bank line of its pieces: it must be
    // a class-5 account of the chart.
    if (!account.startsWith(QLatin1Char('5')) || !accountExists(account)) {
        msgbox(QStringLiteral("Le compte ") + account + QStringLiteral(" n'existe pas en classe 5 du plan comptable"));
        Combo1->setFocus();
        return false;
    }
    txtjrx_aff->setText(account);
    return true;
}

void QD_parjrx::ecrit_fiche(Recordset& rs)
{
    rs.set(QStringLiteral("jrx_num"), txtjrx_num->text());
    rs.set(QStringLiteral("jrx_lib"), txtjrx_lib->text());
    rs.set(QStringLiteral("jrx_typ"), txtjrx_typ->text());
    // The account is stored only for kind "T". Every other kind clears it.
    rs.set(QStringLiteral("jrx_aff"), txtjrx_typ->text() == QLatin1String("T") ? txtjrx_aff->text() : QString());
    // The section is stored in upper case, although the box shows it as typed.
    rs.set(QStringLiteral("jrx_sect"), txtjrx_sect->text().toUpper());
}

void QD_parjrx::printRow(PageWriter& p, const Recordset& rs, int y)
{
    p.text(100, y, rs.text(QStringLiteral("jrx_num")));
    p.text(1300, y, rs.text(QStringLiteral("jrx_lib")));
    p.text(7200, y, rs.text(QStringLiteral("jrx_typ")));
    const QString account = rs.text(QStringLiteral("jrx_aff"));
    // Journals without an account leave the last column empty.
    if (account.isEmpty())
        return;
    // The account label is looked up for each printed row. A number not found in the chart prints
    // as "Compte Inconnu".
    const Recordset cpt = Db1.query(QStringLiteral("SELECT cpt_lib FROM strplan WHERE cpt_aff = ?"), {account});
    p.text(7600, y, cpt.eof() ? account + QStringLiteral(" - Compte Inconnu")
                              : account + QStringLiteral(" - ") + cpt.text(QStringLiteral("cpt_lib")));
}
