/*
 * Inserts and reads rows of any table, building the SQL from table and field names and binding
 * only the values.
 */
#include "tests/support/Rows.h"
#include "common/db/Recordset.h"

namespace rows {

void insert(const Database& db, const QString& table, const QVariantMap& fields)
{
    QStringList cols, marks;
    QVariantList vals;
    // QVariantMap iterates in key order, so {b:2, a:1} gives INSERT INTO t (a,b) VALUES (?,?) with
    // 1, 2.
    for (auto it = fields.constBegin(); it != fields.constEnd(); ++it) {
        cols << it.key();
        marks << QStringLiteral("?");
        vals << it.value();
    }
    db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, cols.join(','), marks.join(',')), vals);
}

QVariantMap first(const Database& db, const QString& table, const QString& key, const QVariant& value)
{
    Recordset rs = db.query(QStringLiteral("select * from %1 where %2 = ?").arg(table, key), {value});
    QVariantMap out;
    if (rs.eof())
        return out;
    for (const QString& f : rs.fieldNames())
        out.insert(f.toLower(), rs.value(f));
    return out;
}
}
