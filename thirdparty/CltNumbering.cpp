/*
 * Proposes a code for a new customer. codeRange picks text bounds and numeric bounds from the
 * profile and, for QZ, from whichever installation site number equals the given site. nextCode
 * reads the strclient codes strictly inside the text bounds, then looks for a free six-digit
 * number inside the numeric bounds. isSiteA uses the same site comparison as codeRange.
 */
#include "thirdparty/CltNumbering.h"
#include "common/core/Install.h"
#include "common/db/Recordset.h"
#include <QRegularExpression>
#include <QSet>

namespace clt {

namespace {
bool isSite(const QString& site, QChar which)
{
    const QString n = install::siteNumber(which);
    // An empty installation site number never matches, even against an empty site text.
    return !n.isEmpty() && n == site;
}
}

bool isSiteA(const QString& profile, const QString& site)
{
    return profile == QLatin1String("QZ") && isSite(site, QLatin1Char('A'));
}

CltCodeRange codeRange(const QString& profile, const QString& site)
{
    CltCodeRange r;
    if (profile == QLatin1String("QZ")) {
        if (isSite(site, QLatin1Char('A'))) {
            r = {QStringLiteral("450000"), QStringLiteral("720000"), 450000, 720000};
        } else if (isSite(site, QLatin1Char('B'))) {
            r = {QString(), QStringLiteral("450000"), 0, 450000};
        } else if (isSite(site, QLatin1Char('C'))) {
            // The text bound "DEP000" sorts after every all-digit code, while the numeric bound
            // stays at 1000000.
            r = {QStringLiteral("720000"), QStringLiteral("DEP000"), 720000, 1000000};
        }
    } else if (profile == QLatin1String("KX")) {
        r = {QString(), QStringLiteral("780000"), 0, 780000};
    }
    // Any other profile, or a QZ site matching none of A, B or C, keeps the defaults: no text
    // bounds and numbers between 0 and 1000000, both excluded.
    return r;
}

QString nextCode(const Database& db, const QString& profile, const QString& site)
{
    const CltCodeRange r = codeRange(profile, site);
    QString sql = QStringLiteral("Select clt_cod from strclient where 1 = 1");
    QVariantList params;
    if (!r.above.isEmpty()) {
        sql += QStringLiteral(" and clt_cod > ?");
        params << r.above;
    }
    if (!r.below.isEmpty()) {
        sql += QStringLiteral(" and clt_cod < ?");
        params << r.below;
    }
    sql += QStringLiteral(" order by clt_cod");
    Recordset rs = db.query(sql, params);

    static const QRegularExpression digits(QStringLiteral("^\\d{1,6}$"));
    QSet<int> used;
    int highest = r.first;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const QString c = rs.text(QStringLiteral("clt_cod")).trimmed();
        // Only codes of one to six digits count, so "A12345" and "1234567" are skipped.
        if (!digits.match(c).hasMatch())
            continue;
        const int n = c.toInt();
        used.insert(n);
        // highest starts at first, so numbers at or below first never lower it, and numbers at or
        // above last never raise it.
        if (n > highest && n < r.last)
            highest = n;
    }
    auto form = [](int n) { return QString::number(n).rightJustified(6, QLatin1Char('0')); };
    // Example for site A: if 719999 is used, 720000 is not below 720000, so the loop scans upward
    // from 450001 for the first unused number.
    if (highest + 1 < r.last)
        return form(highest + 1);
    for (int n = r.first + 1; n < r.last; ++n)
        if (!used.contains(n))
            return form(n);
    // Empty when every number strictly between first and last is already used.
    return {};
}
}
