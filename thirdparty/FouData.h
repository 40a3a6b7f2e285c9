#pragma once
#include <QString>
#include <QStringList>
#include <QVariantList>

class Database;

// The supplier file without its window: the code form, the selection query, the
// add proposal, the profile VQ upgrades and the copy into the culture database.
namespace fou {

// A query text with its bound values.
struct Query {
    QString sql;
    QVariantList params;
};

// Six-digit code form: a text that reads as a number (comma or point, blanks
// around) is rounded half away from zero and written with at least six digits;
// any other text is returned unchanged ("A12", " ", "").
QString forme_code(const QString& text);

// The bounds of the selection frame, as the boxes and lists give them.
struct Bounds {
    QString codd = QStringLiteral("000000");
    QString codf = QStringLiteral("999999");
    QString nomd;   // trimmed; empty sets no criterion
    QString nomf;
};
// The selection without its order (req_fou): codes as text within the bounds,
// names compared on their first n characters, case ignored.
Query selection(const Bounds& b);
// The same with an order clause appended.
Query ordered(const Query& q, const QString& orderBy);

// Code and name of a list item "code # name # town"; an item beginning "999999"
// or without " # " sets no bound (empty).
QString item_code(const QString& item);
QString item_name(const QString& item);

// The proposed code of a new supplier: the highest numeric fou_cod plus one, or 1.
int next_code(const Database& talvero);

// Profile VQ: adds mode_rglt to strfacent of cdefou.mdb (preset "*") and FOU_EXP
// to strfournis of talvero.mdb (preset "N") when missing; each in one transaction.
void upgrade_vq(const QString& dataFolder);

// The 14 fields carried into the culture database, in order.
const QStringList& culture_fields();
// The culture folder: the first line of CHEMIN.CU in `programFolder`, trimmed.
QString culture_folder(const QString& programFolder);
// Replaces strfournis of `culturePath` by the rows of `source` (a select on
// strfournis of `talvero`), in its order, in one transaction: on any failure the
// culture table stays as it was. Returns the number of rows copied.
int copy_to_culture(const Database& talvero, const Query& source, const QString& culturePath);

// The supplier CSV list: header values and the 12 columns of a row.
const QStringList& csv_header();
const QStringList& csv_fields();
}
