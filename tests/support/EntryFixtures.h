#pragma once
#include "common/db/Database.h"
#include "entry/EntryLine.h"
#include "entry/EntryKey.h"
#include <QString>

// Builders for the entry tests: a line as a window would hand it to the
// ledger, and bare rows put straight into strecrit by another "workstation".
namespace fx {
EntryLine line(const QString& account, const QString& side, const QString& amount,
               const QString& date = QStringLiteral("05/03/2026"),
               const QString& label = QStringLiteral("FACTURE DUPONT"));
// A bare row of a piece (only its key, account, side and amount).
void row(const Database& db, const QString& journal, const QString& date, int piece, int mvt,
         const QString& account = QStringLiteral("601000000"), const QString& side = QStringLiteral("D"),
         double amount = 10.0);
// The whole row of strecrit with that key, field name -> value ("" for none).
QVariantMap stored(const Database& db, const EntryKey& k, int mvt);
int count(const Database& db, const QString& where = QStringLiteral("1=1"), const QVariantList& params = {});
}
