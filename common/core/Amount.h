#pragma once
#include <QString>
#include <QtGlobal>
#include <optional>

// A sum of money in whole cents. Every amount of the ledger goes through this
// type; doubles only exist at the database boundary.
class Amount {
public:
    constexpr Amount() = default;
    static constexpr Amount cents(qint64 c) { Amount a; a.c_ = c; return a; }
    static Amount fromDouble(double v);   // rounded half away from zero to the cent

    // A typed amount: comma or point as decimal separator, optional sign,
    // spaces around; empty or anything else is no amount.
    static std::optional<Amount> parse(const QString& text);

    qint64 cents() const { return c_; }
    double toDouble() const { return double(c_) / 100.0; }
    bool isZero() const { return c_ == 0; }
    Amount abs() const { return cents(c_ < 0 ? -c_ : c_); }

    // "######0.00" with a comma: 1234,50 / -0,45 / 0,00
    QString format() const;
    // The plain number text of the entry lines: " 1250.5", " .45", " 300", "-12.5"
    QString plain() const;

    friend constexpr Amount operator+(Amount a, Amount b) { return cents(a.c_ + b.c_); }
    friend constexpr Amount operator-(Amount a, Amount b) { return cents(a.c_ - b.c_); }
    constexpr Amount operator-() const { return cents(-c_); }
    Amount& operator+=(Amount o) { c_ += o.c_; return *this; }
    Amount& operator-=(Amount o) { c_ -= o.c_; return *this; }
    friend constexpr auto operator<=>(Amount, Amount) = default;

private:
    qint64 c_ = 0;
};
