#pragma once
#include <QString>
#include <optional>

// Number texts of the customer window, in the French regional format.
namespace clt {
// The number at the start of a text, point as decimal separator; 0 when the
// text does not start with one (the tariff checks read the box so).
double val(const QString& text);
// A number as the window shows it: shortest form, decimal comma ("12,5", "0").
QString regional(double v);
// Fixed decimals with at least `intDigits` digits before the comma:
// fixed(5, 2, 2) "05,00" for "00.00", fixed(9.25, 1, 2) "9,25" for "####0.00".
QString fixed(double v, int intDigits, int decimals);
// A number typed in a box (comma or point, blanks around); none when the text
// is empty or no number.
std::optional<double> number(const QString& text);
}
