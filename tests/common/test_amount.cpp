/*
 * Checks Amount's conversions between typed text, whole cents and doubles by running tables
 * through parse, format, plain and fromDouble. Each row's input is streamed into failures, so a
 * failing row is named.
 */
#include "common/core/Amount.h"
#include <gtest/gtest.h>

TEST(Amount, ParsesTypedAmounts)
{
    const struct {
        const char* text;
        std::optional<qint64> cents;
    } cases[] = {
        {"1234,50", 123450}, {"-0,45", -45}, {" 1250.5", 125050}, {"300", 30000}, {",5", 50},
        {"+12,3", 1230},     {"0", 0},       {"", std::nullopt},  {"abc", std::nullopt},
        {"1 234,50", std::nullopt}, {"12,345", std::nullopt}, {"-", std::nullopt}, {"1e3", std::nullopt},
    };
    for (const auto& c : cases) {
        // Accepted forms are comma or dot decimals, a leading space or sign, and a bare fraction
        // such as ',5' giving 50. One decimal digit means tenths, so ' 1250.5' gives 125050.
        // Grouping spaces, three decimals, a lone sign and exponents are refused.
        const auto a = Amount::parse(QString::fromUtf8(c.text));
        // ASSERT rather than EXPECT, so an absent value is never dereferenced below.
        ASSERT_EQ(a.has_value(), c.cents.has_value()) << c.text;
        if (a) {
            EXPECT_EQ(a->cents(), *c.cents) << c.text;
        }
    }
}

TEST(Amount, FormatsWithCommaAndAsPlainNumberText)
{
    const struct {
        qint64 cents;
        const char* formatted;
        const char* plain;
    } cases[] = {
        {123450, "1234,50", " 1234.5"}, {125050, "1250,50", " 1250.5"}, {45, "0,45", " .45"},
        {30000, "300,00", " 300"},      {-1250, "-12,50", "-12.5"},     {0, "0,00", " 0"},
        {105, "1,05", " 1.05"},         {-5, "-0,05", "-.05"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Amount::cents(c.cents).format(), QString::fromUtf8(c.formatted));
        // plain() drops trailing zeros and the zero before the point, and puts a space where a
        // minus would go: 45 cents gives ' .45' and -5 gives '-.05'.
        EXPECT_EQ(Amount::cents(c.cents).plain(), QString::fromUtf8(c.plain));
    }
    EXPECT_EQ(Amount::fromDouble(0.1 + 0.2).cents(), 30);
    // The half cent goes away from zero: -2.675 is expected as -268, not -267.
    EXPECT_EQ(Amount::fromDouble(-2.675).cents(), -268);
}
