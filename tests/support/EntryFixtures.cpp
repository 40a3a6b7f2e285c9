/*
 * Builds entry lines and raw strecrit rows for the entry tests, and reads rows back by key with
 * field names lower-cased.
 */
#include "tests/support/EntryFixtures.h"
#include "common/core/Dates.h"
#include "common/db/Recordset.h"

namespace fx {
EntryLine line(const QString& account, const QString& side, const QString& amount, const QString& date,
               const QString& label)
{
    EntryLine l;
    l.account = account;
    l.side = side;
    l.amount = *Amount::parse(amount);
    l.date = date;
    // The due date is the entry date.
    l.dueDate = date;
    l.label = label;
    return l;
}

void row(const Database& db, const QString& journal, const QString& date, int piece, int mvt, const QString& account,
         const QString& side, double amount)
{
    // tri_mvt is filled with dates::key of the date, so stored(), which matches on
    // EntryKey::dateKey, finds the row; the label is always AUTRE.
    db.execute(QStringLiteral("INSERT INTO strecrit (mvt_num, mvt_pie, mvt_mvt, mvt_cpt, mvt_cod, mvt_mon, dte_mvt, "
                              "tri_mvt, mvt_lib) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'AUTRE')"),
               {journal, piece, mvt, account, side, amount, date, dates::key(date)});
}

QVariantMap stored(const Database& db, const EntryKey& k, int mvt)
{
    Recordset rs(db, QStringLiteral("SELECT * FROM strecrit WHERE mvt_num = ? AND tri_mvt = ? AND mvt_pie = ? AND "
                                    "mvt_mvt = ?"),
                 {k.journal, k.dateKey, k.number, mvt});
    QVariantMap m;
    if (rs.eof())
        return m;
    for (const QString& f : rs.fieldNames())
        m.insert(f.toLower(), rs.value(f));
    return m;
}

int count(const Database& db, const QString& where, const QVariantList& params)
{
    // where is required, since it follows WHERE directly; the header default is 1=1.
    return db.scalar(QStringLiteral("SELECT count(*) FROM strecrit WHERE ") + where, params).toInt();
}
}
