/*
 * Helpers for the customer window tests. Builders put rows into the company's talvero.mdb through
 * rows::insert, listing only the fields given. Readers give rows back as maps keyed by lower-case
 * field name. parameters, kxLedger and sites prepare the lookup tables, the second ledger and the
 * installation settings the window reads. open, pick and typeInto drive the window as a user
 * would, by setting values and emitting the signals Qt leaves unsent for programmatic changes.
 */
#include "tests/support/Customers.h"
#include "common/core/Install.h"
#include "common/core/RunContext.h"
#include "common/db/Recordset.h"
#include "common/ui/WindowRegistry.h"
#include "tests/support/Rows.h"
#include "thirdparty/QD_cltges.h"
#include <QComboBox>
#include <QLineEdit>

namespace customers {

void insert(const Database& db, const QString& table, const QVariantMap& fields) { rows::insert(db, table, fields); }

void add(const Company& c, const QVariantMap& fields) { insert(c.talvero(), QStringLiteral("strclient"), fields); }

void add(const Company& c, const QString& code, const QString& name, const QString& town)
{
    QVariantMap f{{"clt_cod", code}, {"clt_nom", name}};
    // The town is left out when empty, so clt_vil stays Null rather than holding an empty string.
    if (!town.isEmpty())
        f.insert(QStringLiteral("clt_vil"), town);
    add(c, f);
}

QVariantMap row(const Company& c, const QString& code)
{
    return rows::first(c.talvero(), QStringLiteral("strclient"), QStringLiteral("clt_cod"), code);
}

int count(const Database& db, const QString& table, const QString& where, const QVariantList& params)
{
    // The WHERE is added only for a non-empty condition; table and condition are pasted into the
    // SQL and only params are bound, e.g. count(db, "strclient", "clt_cod = ?", {"000001"}).
    return db.scalar(QStringLiteral("select count(*) from ") + table + (where.isEmpty() ? QString() : " where " + where),
                     params)
        .toInt();
}

void parameters(const Company& c)
{
    const Database t = c.talvero();
    for (const auto& [code, lib] : {std::pair{"01", "CHEQUE"}, {"02", "VIREMENT 30 JOURS"}})
        insert(t, "strparrgt", {{"cde_rglt", code}, {"lib_rglt", lib}});
    for (const auto& [code, lib] : {std::pair{"000", "DIVERS"}, {"010", "GARAGES"}, {"020", "PARTICULIERS"}})
        insert(t, "strparcfm", {{"fam_clt", code}, {"fam_lib", lib}});
    for (const auto& [code, lib] : {std::pair{"000", "AUCUNE"}, {"012", "SECTEUR NORD"}})
        insert(t, "strparcsf", {{"sfam_clt", code}, {"sfam_lib", lib}});
    for (const auto& [code, lib] : {std::pair{"00", "SANS"}, {"08", "DUPONT"}})
        insert(t, "strparrep", {{"rep_cod", code}, {"rep_nom", lib}});
    insert(t, "strparrem", {{"rem_clt", "0"}, {"rem_art", "000"}, {"rem_rem", 0.0}});
    insert(t, "strparrem", {{"rem_clt", "A"}, {"rem_art", "001"}, {"rem_rem", 5.5}});
    insert(t, "strparrem", {{"rem_clt", "A"}, {"rem_art", "002"}, {"rem_rem", 7.0}});
    insert(t, "strparcomm", {{"comm_cod", "00"}, {"comm_nom", "AUCUN"}});
    insert(t, "strparcomm", {{"comm_cod", "VN01"}, {"comm_nom", "VENDEUR NORD"}});
    insert(t, "strparrempa", {{"rempa_clt", "00"}, {"rempa_art", "000"}, {"rempa_rem", 0.0}, {"rempa_lib", "SANS"}});
    insert(t, "strconcess", {{"con_cod", "000000123"}, {"con_nom", "GARAGE CENTRAL"}, {"con_cp", "34000"},
                             {"con_vil", "MONTPELLIER"}});
}

QString kxLedger(Company& c)
{
    // makeFolder is not const, hence the non-const Company; the path file CHEMINKX.QF in the
    // program folder is what names this folder.
    const QString folder = c.makeFolder(QStringLiteral("KXCOMPTA"), QStringLiteral("KX"), QStringLiteral("BRASSERIE"));
    c.writePathFile(folder, QStringLiteral("CHEMINKX.QF"));
    return folder;
}

void sites(const QString& company, const QString& a, const QString& b, const QString& cc)
{
    install::setValue(QStringLiteral("qz/site_a"), a);
    install::setValue(QStringLiteral("qz/site_b"), b);
    install::setValue(QStringLiteral("qz/site_c"), cc);
    ctx.mot_dossier = company;
}

QD_cltges* open() { return qobject_cast<QD_cltges*>(WindowRegistry::instance().open(QStringLiteral("QD_cltges"))); }

void leave(QWidget* w) { gui::leave(w); }

void pick(QComboBox* c, int index)
{
    // setCurrentIndex does not emit activated, which Qt sends only for user picks, so it is
    // emitted here.
    c->setCurrentIndex(index);
    emit c->activated(index);
}

void typeInto(QComboBox* c, const QString& text)
{
    // setText does not emit textEdited, so it is emitted by hand before focus leaves; the list has
    // to be editable for lineEdit() to exist.
    c->lineEdit()->setText(text);
    emit c->lineEdit()->textEdited(text);
    leave(c);
}

QStringList gridCodes(QWidget* window) { return gui::gridColumn(window, QStringLiteral("clt_cod")); }
}
