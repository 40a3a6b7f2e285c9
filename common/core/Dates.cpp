/*
 * Converts between dd/mm/yyyy text, yyyymmdd sort keys and QDate, and checks keys against the open
 * period held in ctx.exo_deb_tri and ctx.exo_fin_tri. The week helpers chain together:
 * calc_semaine takes the weekday of 1 January from jour_semaine, which rounds a Julian day from
 * jour_julien, and the day of the year from jour_annee, then stores the two-digit week in
 * ctx.num_semaine as well as returning it.
 */
#include "common/core/Dates.h"
#include "common/core/RunContext.h"
#include <QRegularExpression>
#include <cmath>

namespace dates {

QString normalize(const QString& typed)
{
    QString t = typed;
    // Mask fillers and spaces go first, so '5/3/26' and '05/03/2026' both give '05/03/2026'; a
    // two-digit year is always taken in the 2000s, and an impossible date such as 31/02 gives an
    // empty string.
    t.remove(QLatin1Char('_'));
    t.remove(QLatin1Char(' '));
    static const QRegularExpression re(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{2}|\\d{4})$"));
    const auto m = re.match(t);
    if (!m.hasMatch())
        return {};
    int y = m.captured(3).toInt();
    if (m.captured(3).size() == 2)
        y += 2000;
    const QDate d(y, m.captured(2).toInt(), m.captured(1).toInt());
    return d.isValid() ? fromDate(d) : QString();
}

bool isValid(const QString& ddmmyyyy)
{
    return ddmmyyyy.size() == 10 && toDate(ddmmyyyy).isValid();
}

QString key(const QString& s)
{
    // Shorter text yields kEmptyKey; otherwise '05/03/2026' gives '20260305', and such keys
    // compare in date order as plain strings.
    if (s.size() < 10)
        return kEmptyKey;
    return s.mid(6, 4) + s.mid(3, 2) + s.mid(0, 2);
}

QString fromKey(const QString& k)
{
    if (k.size() < 8)
        return {};
    return k.mid(6, 2) + QLatin1Char('/') + k.mid(4, 2) + QLatin1Char('/') + k.mid(0, 4);
}

QString monthKey(const QString& s) { return key(s).left(6); }

QDate toDate(const QString& s) { return QDate::fromString(s, QStringLiteral("dd/MM/yyyy")); }

QString fromDate(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

QString today() { return fromDate(QDate::currentDate()); }

// Both bounds are inclusive string comparisons, which hold only because keys are fixed-width
// yyyymmdd.
bool inOpenPeriod(const QString& k) { return k >= ctx.exo_deb_tri && k <= ctx.exo_fin_tri; }

QString openPeriodMessage()
{
    return QStringLiteral("date incohérente, elle doit etre comprise entre ") + fromKey(ctx.exo_deb_tri) +
           QStringLiteral(" et le ") + fromKey(ctx.exo_fin_tri);
}

bool beforeOpenPeriod(const QString& k) { return k < ctx.exo_deb_tri; }

QString closedMonthMessage()
{
    return QStringLiteral("date incohérente, elle doit etre inférieure au ") + fromKey(ctx.exo_deb_tri);
}

double jour_julien(const QDateTime& when)
{
    const QDate d = when.date();
    const QTime t = when.time();
    int y = d.year();
    int m = d.month();
    const double f = d.day() + t.hour() / 24.0 + t.minute() / 24.0 / 60.0 + t.second() / 24.0 / 60.0 / 60.0;
    if (m <= 2) {
        y -= 1;
        m += 12;
    }
    int b = 0;
    // The Gregorian correction b applies from 15 October 1582; before that date b stays 0.
    if (d >= QDate(1582, 10, 15)) {
        const int a = y / 100;
        b = 2 - a + a / 4;
    }
    return std::floor(365.25 * y) + std::floor(30.6001 * (m + 1)) + f + 1720994.5 + b;
}

int jour_semaine(const QDateTime& when)
{
    // Banker's rounding, as the system converts to a whole number.
    const double n = std::nearbyint(jour_julien(when) + 1.5);
    return int(std::fmod(n, 7.0));
}

int jour_annee(const QDate& d)
{
    const int y = d.year();
    // k is 2 in a common year and 1 in a leap year; for 1 March of a common year the result is 91
    // - 2 + 1 - 30 = 60.
    const bool common = y % 400 != 0 && (y % 100 == 0 || y % 4 != 0);
    const int k = common ? 2 : 1;
    const int m = d.month();
    return (275 * m) / 9 - k * ((m + 9) / 12) + d.day() - 30;
}

int calc_semaine(const QDate& d)
{
    const int a = jour_semaine(QDateTime(QDate(d.year(), 1, 1), QTime(0, 0)));
    const int b = a == 0 ? 1 : 8 - a;
    const int n = jour_annee(d);
    int w = int(std::floor(double(n - 1 - b) / 7.0)) + 2;
    // A week number past 52 wraps back, so a computed 53rd week becomes 1.
    if (w > 52)
        w -= 52;
    ctx.num_semaine = QStringLiteral("%1").arg(w, 2, 10, QLatin1Char('0'));
    return w;
}
}
