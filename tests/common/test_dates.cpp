/*
 * Checks the date helpers: normalising typed dd/mm/yyyy text, converting to and from yyyymmdd
 * keys, testing dates against the open accounting period held in ctx, and Julian day, weekday,
 * day-of-year and week-number arithmetic. The open-period tests set ctx.exo_deb_tri and
 * ctx.exo_fin_tri first, because the checks and their messages read those keys. calc_semaine
 * returns the week number and also writes it as two-digit text into ctx.num_semaine, so both are
 * checked together.
 */
#include "common/core/Dates.h"
#include "common/core/RunContext.h"
#include <gtest/gtest.h>

TEST(Dates, NormalizesTypedDates)
{
    const struct {
        const char* typed;
        const char* date;
    } cases[] = {
        {"05/03/2026", "05/03/2026"}, {"05/03/26", "05/03/2026"}, {"05/03/26__", "05/03/2026"},
        {"31/02/2026", ""},           {"__/__/____", ""},         {"5/3/2026", "05/03/2026"},
        {"29/02/2024", "29/02/2024"}, {"29/02/2025", ""},         {"2026-03-05", ""},
    };
    // Two-digit years become 20yy, and trailing mask underscores and single-digit days or months
    // are accepted. Impossible dates and ISO text give an empty string, and 29/02 passes only in a
    // leap year.
    for (const auto& c : cases)
        EXPECT_EQ(dates::normalize(QString::fromUtf8(c.typed)), QString::fromUtf8(c.date)) << c.typed;
    EXPECT_EQ(dates::key(QStringLiteral("05/03/2026")), QStringLiteral("20260305"));
    EXPECT_EQ(dates::fromKey(QStringLiteral("20260305")), QStringLiteral("05/03/2026"));
    EXPECT_EQ(dates::monthKey(QStringLiteral("05/03/2026")), QStringLiteral("202603"));
}

TEST(Dates, OpenPeriodChecksAndMessages)
{
    ctx.exo_deb_tri = QStringLiteral("20260101");
    ctx.exo_fin_tri = QStringLiteral("20261231");
    // Both bounds are inclusive: the first and last keys pass, and the days just outside them
    // fail.
    EXPECT_TRUE(dates::inOpenPeriod(QStringLiteral("20260101")));
    EXPECT_TRUE(dates::inOpenPeriod(QStringLiteral("20261231")));
    EXPECT_FALSE(dates::inOpenPeriod(QStringLiteral("20251231")));
    EXPECT_FALSE(dates::inOpenPeriod(QStringLiteral("20270101")));
    EXPECT_EQ(dates::openPeriodMessage(),
              QStringLiteral("date incohérente, elle doit etre comprise entre 01/01/2026 et le 31/12/2026"));
    EXPECT_TRUE(dates::beforeOpenPeriod(QStringLiteral("20251231")));
    EXPECT_EQ(dates::closedMonthMessage(), QStringLiteral("date incohérente, elle doit etre inférieure au 01/01/2026"));
}

TEST(Dates, JulianDayWeekdayDayOfYear)
{
    const QDateTime midnight(QDate(2000, 1, 1), QTime(0, 0));
    // Midnight is half a day before the Julian day that starts at noon, hence 2451544.5 against
    // 2451545.0 at noon.
    EXPECT_DOUBLE_EQ(dates::jour_julien(midnight), 2451544.5);
    EXPECT_DOUBLE_EQ(dates::jour_julien(QDateTime(QDate(2000, 1, 1), QTime(12, 0))), 2451545.0);
    // 2000-01-01 is a Saturday and comes out as 6.
    EXPECT_EQ(dates::jour_semaine(midnight), 6);
    // A time after noon counts in the Julian day before the rounding.
    EXPECT_EQ(dates::jour_semaine(QDateTime(QDate(1999, 12, 31), QTime(18, 0))), 6);
    const struct {
        QDate d;
        int n;
    } days[] = {{QDate(2000, 1, 1), 1}, {QDate(2024, 3, 1), 61}, {QDate(2023, 3, 1), 60},
                {QDate(2000, 12, 31), 366}, {QDate(1900, 12, 31), 365}};
    // The century leap rule applies: 2000 has 366 days and 1900 only 365. 1 March is day 61 in
    // 2024 and day 60 in 2023.
    for (const auto& c : days)
        EXPECT_EQ(dates::jour_annee(c.d), c.n) << c.d.toString().toStdString();
}

TEST(Dates, WeekNumbers)
{
    const struct {
        QDate d;
        int week;
        const char* text;
    } cases[] = {
        {QDate(2000, 1, 1), 1, "01"},   {QDate(2018, 1, 1), 1, "01"},   {QDate(2018, 1, 7), 1, "01"},
        {QDate(2018, 1, 8), 2, "02"},   {QDate(2018, 12, 24), 52, "52"}, {QDate(2018, 12, 30), 52, "52"},
        {QDate(2018, 12, 31), 1, "01"}, {QDate(2023, 1, 1), 1, "01"},   {QDate(2023, 1, 2), 2, "02"},
        {QDate(2012, 12, 30), 1, "01"}, {QDate(2012, 12, 31), 2, "02"}, {QDate(2018, 1, 29), 5, "05"},
    };
    // At year edges these weeks differ from ISO numbering: 2018-12-31 is week 1, and 2023-01-01, a
    // Sunday, is week 1 while the Monday after it is week 2.
    for (const auto& c : cases) {
        EXPECT_EQ(dates::calc_semaine(c.d), c.week) << c.d.toString().toStdString();
        EXPECT_EQ(ctx.num_semaine, QString::fromUtf8(c.text));
    }
}
