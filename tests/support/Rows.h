#pragma once
#include "common/db/Database.h"
#include <QVariantMap>

// Rows put in and read back by the tests, whatever the table.
namespace rows {
// A row of `table` with these fields (others Null).
void insert(const Database& db, const QString& table, const QVariantMap& fields);
// Every field of the first row whose `key` equals `value`, by lower-case name; empty when none.
QVariantMap first(const Database& db, const QString& table, const QString& key, const QVariant& value);
}
