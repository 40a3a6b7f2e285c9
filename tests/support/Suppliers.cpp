/*
 * Helpers for the supplier window tests. Rows of strfournis are put and read through rows:: on
 * talvero.mdb. A separate culture.mdb can be made with its own strfournis table. ProgramFolder
 * sets the installation's program folder for its lifetime. open loads the window through the
 * registry after flushing deferred deletions.
 */
#include "tests/support/Suppliers.h"
#include "common/core/Install.h"
#include "common/db/Recordset.h"
#include "common/ui/WindowRegistry.h"
#include "tests/support/Rows.h"
#include "thirdparty/QD_fouges.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace suppliers {

void add(const Company& c, const QVariantMap& fields) { rows::insert(c.talvero(), QStringLiteral("strfournis"), fields); }

void add(const Company& c, const QString& code, const QString& name, const QString& town)
{
    // Unlike customers::add, an empty town is listed with an explicit Null value.
    add(c, {{"fou_cod", code}, {"fou_nom", name}, {"fou_vil", town.isEmpty() ? QVariant() : QVariant(town)}});
}

QVariantMap row(const Company& c, const QString& code)
{
    return rows::first(c.talvero(), QStringLiteral("strfournis"), QStringLiteral("fou_cod"), code);
}

QStringList codes(const Company& c, const QString& order)
{
    // order is pasted into the SQL; the default rowid gives insertion order.
    Recordset rs = c.talvero().query(QStringLiteral("select fou_cod from strfournis order by ") + order);
    QStringList out;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out << rs.text(QStringLiteral("fou_cod"));
    return out;
}

QString makeCulture(const QString& folder, const QString& createTable)
{
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("culture.mdb");
    QFile f(path);
    // The file is truncated to empty before opening, so any earlier culture.mdb at that path is
    // discarded.
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.close();
    const Database db = Database::open(path);
    // Without createTable, the default table carries the supplier columns plus cul_note with a
    // default of 'x'.
    db.execute(createTable.isEmpty()
                   ? QStringLiteral("CREATE TABLE strfournis (fou_cod TEXT, fou_nom TEXT, fou_resp TEXT, fou_ad1 TEXT, "
                                    "fou_ad2 TEXT, fou_ad3 TEXT, fou_cp TEXT, fou_vil TEXT, fou_fax TEXT, fou_tel TEXT, "
                                    "fou_fax2 TEXT, fou_tel2 TEXT, fou_mail TEXT, fou_clt TEXT, cul_note TEXT DEFAULT 'x')")
                   : createTable);
    return path;
}

QStringList cultureCodes(const QString& path)
{
    Recordset rs = Database::open(path).query(QStringLiteral("select fou_cod from strfournis order by rowid"));
    QStringList out;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out << rs.text(QStringLiteral("fou_cod"));
    return out;
}

ProgramFolder::ProgramFolder(const QString& folder) { install::setProgramFolder(folder); }
// Clears the setting rather than restoring an earlier value.
ProgramFolder::~ProgramFolder() { install::setProgramFolder(QString()); }

QD_fouges* open()
{
    // A window closed before is really gone, so the registry loads a new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return qobject_cast<QD_fouges*>(WindowRegistry::instance().open(QStringLiteral("QD_fouges")));
}

void leave(QWidget* w) { gui::leave(w); }

QStringList gridCodes(QWidget* window) { return gui::gridColumn(window, QStringLiteral("fou_cod")); }
}
