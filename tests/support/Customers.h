#pragma once
#include "tests/support/Company.h"
#include "tests/support/Gui.h"
#include <QVariantMap>

class QComboBox;
class QWidget;
class QD_cltges;

// Builders and helpers of the customer window tests.
namespace customers {

// A row of any table of a database of the company, with these fields (others Null).
void insert(const Database& db, const QString& table, const QVariantMap& fields);
// A row of strclient with these fields.
void add(const Company& c, const QVariantMap& fields);
// Code, name and town only.
void add(const Company& c, const QString& code, const QString& name, const QString& town = {});
// Every field of the first customer of that code, by lower-case name; empty when none.
QVariantMap row(const Company& c, const QString& code);
int count(const Database& db, const QString& table, const QString& where = {}, const QVariantList& params = {});

// A few rows in each parameter table the window reads.
void parameters(const Company& c);
// For profile KX: the ledger named by CHEMINKX.QF, returned as its folder.
QString kxLedger(Company& c);
// The site number of the company (ctx.mot_dossier) and the installation's sites A, B, C.
void sites(const QString& company, const QString& a = QStringLiteral("11"), const QString& b = QStringLiteral("22"),
           const QString& cc = QStringLiteral("33"));

// Opens the customer window through the registry, as the menu does.
QD_cltges* open();
// The user leaves a control (its lost-focus handling runs).
void leave(QWidget* w);
// The user picks the item at `index` of a list.
void pick(QComboBox* c, int index);
// The user types a text into a list and leaves it.
void typeInto(QComboBox* c, const QString& text);
// The codes of the customer grid, in its order.
QStringList gridCodes(QWidget* window);
}
