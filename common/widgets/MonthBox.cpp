/*
 * A masked month line edit. `month()` strips the mask's blanks, parses month and year with a
 * regular expression and rebuilds the padded "mm/yyyy" text. `monthKey()` reorders that text as
 * yyyymm.
 */
#include "common/widgets/MonthBox.h"
#include <QMouseEvent>
#include <QRegularExpression>

MonthBox::MonthBox(QWidget* parent) : QLineEdit(parent)
{
    setInputMask(QStringLiteral("99/9999;_"));
}

void MonthBox::setText(const QString& s)
{
    QLineEdit::setText(s == kEmpty ? QString() : s);
}

QString MonthBox::month() const
{
    // Blanks are removed so that a partly filled box can still parse. Example: "3_/25__" becomes
    // "3/25", then month 3 with year 25+2000, which gives "03/2025".
    QString t = displayText();
    t.remove(QLatin1Char('_'));
    t.remove(QLatin1Char(' '));
    // A year of three digits, such as "202" from "202_", does not match, so the result is "".
    static const QRegularExpression re(QStringLiteral("^(\\d{1,2})/(\\d{2}|\\d{4})$"));
    const auto m = re.match(t);
    if (!m.hasMatch())
        return {};
    const int mm = m.captured(1).toInt();
    int yy = m.captured(2).toInt();
    if (m.captured(2).size() == 2)
        yy += 2000;
    // The year test rejects "0000", and the month test rejects "00" and "13".
    if (mm < 1 || mm > 12 || yy < 1)
        return {};
    return QStringLiteral("%1/%2").arg(mm, 2, 10, QLatin1Char('0')).arg(yy, 4, 10, QLatin1Char('0'));
}

QString MonthBox::monthKey() const
{
    const QString m = month();
    // "03/2025" gives "2025" + "03" = "202503".
    return m.isEmpty() ? QString() : m.mid(3, 4) + m.left(2);
}

void MonthBox::mousePressEvent(QMouseEvent* e)
{
    QLineEdit::mousePressEvent(e);
    if (isEmpty())
        setCursorPosition(0);
}
