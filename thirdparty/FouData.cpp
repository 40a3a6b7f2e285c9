/*
 * Supplier-file logic without widgets: code formatting, selection queries on strfournis, list-item
 * parsing, the code proposal, the schema upgrades for profile VQ, the copy into the culture
 * database and the CSV columns. selection builds the base query, ordered adds an order clause to
 * it, and copy_to_culture takes such a query as its source. upgrade_vq and copy_to_culture open
 * other databases by path and write to them inside transactions.
 */
#include "thirdparty/FouData.h"
#include "common/core/AppError.h"
#include "common/core/Install.h"
#include "common/db/Database.h"
#include "common/db/Recordset.h"
#include <QRegularExpression>
#include <cmath>

namespace fou {

QString forme_code(const QString& text)
{
    // The captures are the sign, the integer digits and the decimals after a comma or point.
    static const QRegularExpression number(QStringLiteral("^\\s*([+-]?)(\\d+)(?:[.,](\\d*))?\\s*$"));
    const auto m = number.match(text);
    if (!m.hasMatch())
        return text;
    QString digits = m.captured(2);
    // Halves away from zero: the first decimal decides.
    const QString decimals = m.captured(3);
    // Only the first decimal decides: "12,49" gives "000012", and "12.5" gives "000013".
    bool up = !decimals.isEmpty() && decimals[0] >= QLatin1Char('5');
    // Leading zeros are removed but one digit is always left, so "000" becomes "0".
    digits.remove(QRegularExpression(QStringLiteral("^0+(?=\\d)")));
    if (up) {
        // Add one to the decimal digits, carrying.
        int i = digits.size() - 1;
        // Carry example: "999.7" becomes "1000", then "001000".
        while (i >= 0 && digits[i] == QLatin1Char('9')) {
            digits[i] = QLatin1Char('0');
            --i;
        }
        if (i < 0)
            digits.prepend(QLatin1Char('1'));
        else
            digits[i] = QChar(digits[i].unicode() + 1);
    }
    // A value that rounds to zero loses its minus sign: "-0,4" gives "000000", while "-0.6" gives
    // "-000001".
    const bool negative = m.captured(1) == QLatin1String("-") && digits != QLatin1String("0");
    return (negative ? QStringLiteral("-") : QString()) + digits.rightJustified(6, QLatin1Char('0'));
}

Query selection(const Bounds& b)
{
    Query q;
    // The code bounds compare as text.
    q.sql = QStringLiteral("Select * from strfournis where fou_cod >= ? and fou_cod <= ?");
    q.params << b.codd << b.codf;
    const QString nomd = b.nomd.trimmed();
    const QString nomf = b.nomf.trimmed();
    // Names compare on their first n characters, case ignored as the database does.
    if (!nomd.isEmpty()) {
        q.sql += QStringLiteral(" and substr(fou_nom, 1, ?) COLLATE NOCASE >= ?");
        // Each name criterion binds the length, then the text, in the order of its two
        // placeholders.
        q.params << nomd.size() << nomd;
    }
    if (!nomf.isEmpty()) {
        q.sql += QStringLiteral(" and substr(fou_nom, 1, ?) COLLATE NOCASE <= ?");
        q.params << nomf.size() << nomf;
    }
    return q;
}

Query ordered(const Query& q, const QString& orderBy) { return {q.sql + QStringLiteral(" Order by ") + orderBy, q.params}; }

namespace {
QStringList item_parts(const QString& item)
{
    if (item.startsWith(QStringLiteral("999999")) || !item.contains(QStringLiteral(" # ")))
        return {};
    // "000012 # DURAND # LYON" splits into code "000012" and name "DURAND".
    return item.split(QStringLiteral(" # "));
}
}

QString item_code(const QString& item)
{
    const QStringList p = item_parts(item);
    return p.isEmpty() ? QString() : p[0];
}

QString item_name(const QString& item)
{
    const QStringList p = item_parts(item);
    return p.size() < 2 ? QString() : p[1];
}

int next_code(const Database& talvero)
{
    // The whole file, whatever the grid shows: a code proposed must be free.
    Recordset rs(talvero, QStringLiteral("select fou_cod from strfournis"));
    // Codes of up to nine digits, blanks allowed around them, are counted; any other code is
    // ignored.
    static const QRegularExpression digits(QStringLiteral("^\\s*\\d{1,9}\\s*$"));
    int highest = 0;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const QString c = rs.text(QStringLiteral("fou_cod"));
        if (digits.match(c).hasMatch())
            highest = std::max(highest, c.trimmed().toInt());
    }
    // Gives 1 for an empty table or a table with no numeric code.
    return highest + 1;
}

namespace {
// Adds a text field and presets it on the rows that exist, as one operation:
// a failure leaves the table without the field, so the next opening tries again.
void add_preset(const QString& path, const QString& table, const QString& field, int width, const QString& preset)
{
    const Database db = Database::open(path);
    const QStringList names = db.fieldNames(table);
    // An empty field list is taken to mean the table is missing.
    if (names.isEmpty())
        throw DbError(dberr::TableNotFound,
                      QStringLiteral("Le moteur de base de données Microsoft Jet ne peut pas trouver la table ou la "
                                     "requête source '%1'.").arg(table));
    if (names.contains(field, Qt::CaseSensitive))
        return;
    // SQLite names ignore case: a field of the same name in other letters is the field.
    if (names.contains(field, Qt::CaseInsensitive))
        return;
    // Adding the field and presetting it both happen between the start of the transaction and its
    // commit.
    Transaction t(db);
    db.addField(table, field, Database::FieldKind::Text, width);
    // The table and field names are written into the text, since they cannot be bound; the preset
    // is bound.
    db.execute(QStringLiteral("UPDATE %1 SET %2 = ?").arg(table, field), {preset});
    t.commit();
}
}

void upgrade_vq(const QString& dataFolder)
{
    add_preset(dataFolder + QStringLiteral("cdefou.mdb"), QStringLiteral("strfacent"), QStringLiteral("mode_rglt"), 50,
               QStringLiteral("*"));
    add_preset(dataFolder + QStringLiteral("talvero.mdb"), QStringLiteral("strfournis"), QStringLiteral("FOU_EXP"), 1,
               QStringLiteral("N"));
}

const QStringList& culture_fields()
{
    static const QStringList f = {"fou_cod", "fou_nom", "fou_resp", "fou_ad1", "fou_ad2", "fou_ad3", "fou_cp",
                                  "fou_vil", "fou_fax", "fou_tel", "fou_fax2", "fou_tel2", "fou_mail", "fou_clt"};
    return f;
}

QString culture_folder(const QString& programFolder)
{
    const auto line = install::pathFileLine(programFolder + QStringLiteral("/CHEMIN.CU"));
    if (!line)
        throw AppError(53, QStringLiteral("Fichier introuvable"));
    return *line;
}

int copy_to_culture(const Database& talvero, const Query& source, const QString& culturePath)
{
    Recordset rs(talvero, source.sql, source.params);
    // An empty source would leave the culture application without suppliers.
    rs.moveFirst();
    // The source is checked before the culture database is opened, so an empty source leaves it
    // untouched.
    if (rs.eof())
        throw DbError(dberr::NoCurrentRow, QStringLiteral("Aucun enregistrement en cours."));
    const Database culture = Database::open(culturePath);
    QStringList marks;
    // One placeholder per culture field, in the same order as the values bound below.
    for (int i = 0; i < culture_fields().size(); ++i)
        marks << QStringLiteral("?");
    const QString insert = QStringLiteral("INSERT INTO strfournis (%1) VALUES (%2)")
                               .arg(culture_fields().join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    int n = 0;
    Transaction t(culture, true);
    // The delete and every insert are inside the transaction; commit follows the last row.
    culture.execute(QStringLiteral("DELETE FROM strfournis"));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        QVariantList values;
        for (const QString& f : culture_fields())
            values << rs.value(f);
        culture.execute(insert, values);
        ++n;
    }
    t.commit();
    // n counts the rows inserted.
    return n;
}

const QStringList& csv_header()
{
    static const QStringList h = {"Code", "Nom", "Responsable", "Adresse1", "Adresse2", "Adresse3",
                                  "Adresse4", "Ville", "Tel", "Tel", "Fax", "Fax"};
    return h;
}

const QStringList& csv_fields()
{
    static const QStringList f = {"fou_cod", "fou_nom", "fou_resp", "fou_ad1", "fou_ad2", "fou_ad3",
                                  "fou_cp", "fou_vil", "fou_tel", "fou_tel2", "fou_fax", "fou_fax2"};
    return f;
}
}
