#pragma once
#include <QString>

class Database;

// The code range in which the customer window numbers a new customer, by
// profile and, for QZ, by the company's site (ctx.mot_dossier against the
// installation's site numbers A, B and C). Bounds are excluded and compared as text.
struct CltCodeRange {
    QString above;   // empty: no lower bound
    QString below;   // empty: no upper bound
    int first = 0;   // numeric bounds of the proposals, excluded
    int last = 1000000;
};

namespace clt {
CltCodeRange codeRange(const QString& profile, const QString& site);

// The next free six-digit code inside the range: the highest numeric code of
// the range plus one, or the lowest free number of the range when that one
// would leave it. Codes holding letters are never counted. Empty when the
// range is full.
QString nextCode(const Database& db, const QString& profile, const QString& site);

// True when the company is site A of profile QZ.
bool isSiteA(const QString& profile, const QString& site);
}
