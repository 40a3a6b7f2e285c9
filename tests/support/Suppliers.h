#pragma once
#include "tests/support/Company.h"
#include "tests/support/Gui.h"
#include <QVariantMap>

class QWidget;
class QD_fouges;

// Builders and helpers of the supplier window tests.
namespace suppliers {

// A row of strfournis with these fields (others Null).
void add(const Company& c, const QVariantMap& fields);
// Code, name and town only.
void add(const Company& c, const QString& code, const QString& name, const QString& town = {});
// Every field of the first row of that code, by lower-case name; empty when none.
QVariantMap row(const Company& c, const QString& code);
QStringList codes(const Company& c, const QString& order = QStringLiteral("rowid"));

// culture.mdb in `folder` (created) with the given strfournis table.
QString makeCulture(const QString& folder, const QString& createTable = {});
QStringList cultureCodes(const QString& path);

// The program folder seen by the window for the duration of a test.
class ProgramFolder {
public:
    explicit ProgramFolder(const QString& folder);
    ~ProgramFolder();
};

// Opens the supplier window through the registry, as the menu does.
QD_fouges* open();
// The user leaves a box (its lost-focus handling runs).
void leave(QWidget* w);
// The codes shown by the supplier grid, in its order.
QStringList gridCodes(QWidget* window);
}
