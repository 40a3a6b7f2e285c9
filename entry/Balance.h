#pragma once
#include "common/core/Amount.h"
#include <QString>

// The debit and credit totals of a piece, each rounded to the cent. A piece
// balances when both give the same text at two decimals; otherwise the
// remainder is proposed on the short side.
struct Balance {
    Amount debit;
    Amount credit;

    bool balanced() const { return debit == credit; }
    Amount remainder() const { return balanced() ? Amount() : (debit - credit).abs(); }
    // Side of the line that would balance the piece: "D" when credits are larger.
    QString shortSide() const { return credit > debit ? QStringLiteral("D") : QStringLiteral("C"); }
};
