/*
 * Converts between numbers and the customer window's texts. val and number read text into doubles:
 * val reads only a leading point-decimal number, while number reads a whole text with a comma or
 * point. regional and fixed write doubles with a decimal comma.
 */
#include "thirdparty/CltValues.h"
#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace clt {

double val(const QString& text)
{
    static const QRegularExpression lead(QStringLiteral("^\\s*([+-]?(\\d+(\\.\\d*)?|\\.\\d+))"));
    const auto m = lead.match(text);
    // "12.5kg" gives 12.5, "12,5" gives 12 and "abc" gives 0.
    return m.hasMatch() ? m.captured(1).toDouble() : 0.0;
}

QString regional(double v)
{
    QString s = QString::number(v, 'g', 15);
    // For values where 'g' would give an exponent, ten fixed decimals are used instead, with
    // trailing zeros and a bare point removed: 1e-7 gives "0,0000001".
    if (s.contains(QLatin1Char('e')))
        s = QString::number(v, 'f', 10).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
    return s.replace(QLatin1Char('.'), QLatin1Char(','));
}

QString fixed(double v, int intDigits, int decimals)
{
    // The minus sign is kept only when the rounded value is not zero: fixed(-0.001, 1, 2) gives
    // "0,00".
    const bool neg = v < 0 && std::round(std::fabs(v) * std::pow(10, decimals)) != 0;
    QString s = QString::number(std::fabs(v), 'f', decimals);
    int dot = int(s.indexOf(QLatin1Char('.')));
    if (dot < 0)
        dot = int(s.size());
    // Zeros are added in front until intDigits digits stand before the separator.
    while (dot < intDigits) {
        s.prepend(QLatin1Char('0'));
        ++dot;
    }
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return neg ? QStringLiteral("-") + s : s;
}

std::optional<double> number(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("^\\s*[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)\\s*$"));
    if (!re.match(text).hasMatch())
        return std::nullopt;
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t.toDouble();
}
}
