#pragma once
#include <QStringList>

class Database;
class Recordset;

// The columns of the customer CSV list: header and one line per customer, as
// cell texts (a Null field is an empty cell, a number has a decimal comma).
// Profile VQ adds the representative's name, the commission rate and the
// documents folder.
namespace clt {
QStringList csvHeader(bool vq);
QStringList csvCells(const Recordset& rs, bool vq, const Database& db);
QString csvFileName(const QString& dataFolder, const QString& yyyymmdd);   // "Client_" date ".csv"
}
