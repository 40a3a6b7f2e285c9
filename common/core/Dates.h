#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>

// Dates travel as "dd/mm/yyyy" text beside their "yyyymmdd" key; months compare as "yyyymm".
namespace dates {

inline const QString kEmptyDate = QStringLiteral("__/__/____");
inline const QString kEmptyKey = QStringLiteral("00000000");

// A typed date in "dd/mm/yyyy" form, or empty when it is no date. A two-digit
// year is 20yy; mask placeholders and spaces are ignored.
QString normalize(const QString& typed);
bool isValid(const QString& ddmmyyyy);

QString key(const QString& ddmmyyyy);       // yyyymmdd
QString fromKey(const QString& yyyymmdd);   // dd/mm/yyyy
QString monthKey(const QString& ddmmyyyy);  // yyyymm
QDate toDate(const QString& ddmmyyyy);
QString fromDate(const QDate& d);
QString today();

// The open period of the run context.
bool inOpenPeriod(const QString& key);
QString openPeriodMessage();   // "date incohérente, elle doit etre comprise entre … et le …"
bool beforeOpenPeriod(const QString& key);
QString closedMonthMessage();  // "date incohérente, elle doit etre inférieure au …"

// Calendar helpers: Julian day, weekday (0 Sunday), day of the year and the
// system's week number, which also leaves its two-digit text in ctx.num_semaine.
double jour_julien(const QDateTime& when);
int jour_semaine(const QDateTime& when);
int jour_annee(const QDate& d);
int calc_semaine(const QDate& d);
}
