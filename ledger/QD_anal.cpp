/*
 * Maintains the analytic codes of one axis in stranalytique, using the generic reference form. The
 * hidden box txtana_typ holds the axis taken from ctx.axe_ana. That axis limits the list (scope),
 * identifies a record together with its code (keyCondition) and is written into each saved row.
 * For profile KX, load also opens talvero.mdb, and on axis 3 a button appears that regenerates the
 * whole list from that file's customers.
 */
#include "ledger/QD_anal.h"
#include "common/core/RunContext.h"
#include "common/print/PageWriter.h"
#include "common/ui/Services.h"
#include <QGroupBox>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {
RefTableForm::Design analDesign()
{
    RefTableForm::Design s;
    s.table = QStringLiteral("stranalytique");
    s.codeField = QStringLiteral("ana_code");
    s.caption = QStringLiteral("Les Imputations Analytiques");
    s.columns = {{QStringLiteral("ana_code"), QStringLiteral("Code ")},
                 {QStringLiteral("ana_lib"), QStringLiteral("Libellé de la ventilation analytique"), 260}};
    // Code searches use the code column with width 10. Label searches use the label column with
    // width 30.
    s.searches = {{QStringLiteral("selcode"), QStringLiteral("ana_code"), 10, true, QStringLiteral("Code")},
                  {QStringLiteral("sellib"), QStringLiteral("ana_lib"), 30, false, QStringLiteral("Libellé")}};
    s.deleteQuestion = QStringLiteral("Etes-vous sûr de vouloir supprimer la ventilation ");
    s.printTitle = QStringLiteral("Les ventilations analytiques - ");
    s.printRules = {1200, 7000};
    s.printHeadings = {{QStringLiteral("Code Analytique"), 50}, {QStringLiteral("Intitulé de la ventilation"), 1500}};
    s.flagAdd = &ctx.mode_ajout;
    s.flagModify = &ctx.mode_modif;
    return s;
}

QString axisLabel(const QString& axis)
{
    const int n = axis.toInt();
    // A non-numeric axis converts to 0, so it falls outside 1 to 6 and gets an empty caption.
    return n >= 1 && n <= 6 ? ctx.lib_ana(n) : QString();
}
}

QD_anal::QD_anal(QWidget* parent) : RefTableForm(analDesign(), parent)
{
    setObjectName(QStringLiteral("QD_anal"));
    txtana_typ = addHiddenBox(QStringLiteral("txtana_typ"), 0);
    txtana_code = addEditBox(QStringLiteral("txtana_code"), QStringLiteral("Code "), 9);
    txtana_lib = addEditBox(QStringLiteral("txtana_lib"), QStringLiteral("Libellé "), 30);
    setCodeBox(txtana_code);
    setLabelBox(txtana_lib);
    cmdtarquin = new QPushButton(QStringLiteral("Client Auto Investisement"), Frame3);
    cmdtarquin->setObjectName(QStringLiteral("cmdtarquin"));
    cmdtarquin->setAutoDefault(false);
    Frame3->layout()->addWidget(cmdtarquin);
    cmdtarquin->hide();
    connect(cmdtarquin, &QPushButton::clicked, this, [this] { cmdtarquin_Click(); });
    // Typed codes are shown in upper case as soon as the box loses focus.
    onLostFocus(txtana_code, [this] { txtana_code->setText(txtana_code->text().toUpper()); });
}

void QD_anal::takeAxis()
{
    txtana_typ->setText(ctx.axe_ana);
    // The grid caption follows the axis label, so switching axis updates both the list filter and
    // its title.
    setGridCaption(axisLabel(ctx.axe_ana));
}

void QD_anal::load()
{
    takeAxis();
    if (ctx.code_dossier == QLatin1String("KX")) {
        try {
            clients_ = Database::open(ctx.chemin_donnees + QStringLiteral("talvero.mdb"));
        } catch (const std::exception& e) {
            // If talvero.mdb cannot be opened, the base load is skipped and loaded_ stays false,
            // so setVisible will not switch axis later.
            fail(e);
            return;
        }
    }
    RefTableForm::load();
    // Set only after the first full load, so setVisible does not switch the axis of a form that
    // was never loaded.
    loaded_ = true;
}

void QD_anal::setVisible(bool visible)
{
    // The menu sets axe_ana and shows the open window: turn to the new axis.
    if (visible && loaded_ && !ctx.axe_ana.isEmpty() && ctx.axe_ana != txtana_typ->text()) {
        takeAxis();
        // The list is shown again so that it reflects the new axis filter.
        listMode();
    }
    RefTableForm::setVisible(visible);
}

void QD_anal::scope(QStringList& conds, QVariantList& params) const
{
    conds << QStringLiteral("ana_typ = ?");
    // Every search is limited to the current axis, so codes from other axes never appear.
    params << txtana_typ->text();
}

void QD_anal::afterSearch()
{
    // The button is shown only for profile KX on axis 3, and this is checked again after each
    // search.
    cmdtarquin->setVisible(ctx.code_dossier == QLatin1String("KX") && txtana_typ->text() == QLatin1String("3"));
}

void QD_anal::affiche_ligne()
{
    txtana_code->setText(gridValue(0));
    txtana_lib->setText(gridValue(1));
}

bool QD_anal::verifie_saisie()
{
    // Upper case but not trimmed: a code typed with leading blanks keeps them.
    txtana_code->setText(txtana_code->text().toUpper());
    if (txtana_code->text().trimmed().isEmpty()) {
        msgbox(QStringLiteral(" Code obligatoire"));
        txtana_code->setFocus();
        return false;
    }
    return requireLabel();
}

void QD_anal::keyCondition(const QString& code, QString& where, QVariantList& params) const
{
    where = QStringLiteral("ana_typ = ? AND ana_code = ?");
    // A code is unique only within its axis, so the same code may exist on another axis.
    params = {txtana_typ->text(), code};
}

void QD_anal::ecrit_fiche(Recordset& rs)
{
    // The axis comes from the hidden box, not from what the user typed.
    rs.set(QStringLiteral("ana_typ"), txtana_typ->text());
    rs.set(QStringLiteral("ana_code"), txtana_code->text());
    rs.set(QStringLiteral("ana_lib"), txtana_lib->text());
}

void QD_anal::printRow(PageWriter& p, const Recordset& rs, int y)
{
    p.text(100, y, rs.text(QStringLiteral("ana_code")));
    p.text(1300, y, rs.text(QStringLiteral("ana_lib")));
}

QString QD_anal::printTitle() const { return design().printTitle + axisLabel(txtana_typ->text()); }

// Profile KX, axis 3: the codes are the customers, rebuilt from the customer file.
void QD_anal::cmdtarquin_Click()
{
    if (msgbox(QStringLiteral("Etes-vous sûr de vouloir supprimer la liste actuelle et la regénérer entièrement ? "),
               Buttons::YesNo, Icon::Question) != Answer::Yes)
        return;
    // The method stops without a message when the customer file is not open, for example outside
    // profile KX or after a failed open.
    if (!clients_.isOpen())
        return;
    try {
        WaitCursor wait;
        const QString axis = txtana_typ->text();
        Recordset clients = clients_.query(
            QStringLiteral("SELECT clt_cod, clt_nom, clt_vil FROM strclient WHERE clt_cod < ?"), {QStringLiteral("780000")});
        // One operation: the old list goes only when the new one is written.
        Transaction t(Db1);
        Db1.execute(QStringLiteral("DELETE FROM stranalytique WHERE ana_typ = ?"), {axis});
        for (; !clients.eof(); clients.moveNext()) {
            // The label reads "name # town", cut to 30 characters to match the label box width.
            const QString label = (clients.text(QStringLiteral("clt_nom")).trimmed() + QStringLiteral(" # ") +
                                   clients.text(QStringLiteral("clt_vil")).trimmed())
                                      .left(30);
            Db1.execute(QStringLiteral("INSERT INTO stranalytique (ana_typ, ana_code, ana_lib) VALUES (?, ?, ?)"),
                        {axis, clients.text(QStringLiteral("clt_cod")), label});
        }
        t.commit();
    } catch (const std::exception& e) {
        fail(e);
    }
}
