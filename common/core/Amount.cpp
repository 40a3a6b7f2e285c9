/*
 * Converts amounts between whole cents and text or doubles: parse accepts an optional sign, up to
 * 15 whole digits and at most two decimals, format writes a comma with two decimals, and plain
 * writes the short point form of entry lines.
 */
#include "common/core/Amount.h"
#include <QRegularExpression>
#include <cmath>

Amount Amount::fromDouble(double v)
{
    return cents(qint64(std::llround(v * 100.0)));
}

std::optional<Amount> Amount::parse(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("^([+-]?)(\\d*)(?:[.,](\\d{0,2}))?$"));
    const QString t = text.trimmed();
    const auto m = re.match(t);
    if (!m.hasMatch())
        return std::nullopt;
    const QString whole = m.captured(2);
    QString frac = m.captured(3);
    if (whole.isEmpty() && frac.isEmpty())
        return std::nullopt;
    // The 15-digit limit keeps whole * 100 well within qint64.
    if (whole.size() > 15)
        return std::nullopt;
    while (frac.size() < 2)
        frac += QLatin1Char('0');
    // A short fraction is padded on the right first: '12,5' gives frac '50' and 1250 cents, and
    // '-,45' gives -45.
    qint64 c = (whole.isEmpty() ? 0 : whole.toLongLong()) * 100 + frac.toLongLong();
    if (m.captured(1) == QLatin1String("-"))
        c = -c;
    return cents(c);
}

QString Amount::format() const
{
    const qint64 a = c_ < 0 ? -c_ : c_;
    return QStringLiteral("%1%2,%3")
        .arg(c_ < 0 ? QStringLiteral("-") : QString())
        .arg(a / 100)
        .arg(a % 100, 2, 10, QLatin1Char('0'));
}

QString Amount::plain() const
{
    const qint64 a = c_ < 0 ? -c_ : c_;
    QString s = a / 100 ? QString::number(a / 100) : QString();
    const qint64 f = a % 100;
    if (f) {
        s += QLatin1Char('.');
        // A trailing zero decimal is dropped and a zero whole part is left out: 125050 cents gives
        // ' 1250.5', 45 cents gives ' .45'.
        s += f % 10 ? QStringLiteral("%1").arg(f, 2, 10, QLatin1Char('0')) : QString::number(f / 10);
    }
    if (s.isEmpty())
        s = QStringLiteral("0");
    return (c_ < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + s;
}
