/*
 * Builds the databases from SQL scripts stored as Qt resources under :/schema. Each script
 * name.sql yields a file name.mdb: the file is made empty, opened, and filled by runScript inside
 * one transaction. Scripts under program/ make the program folder's databases, and scripts under
 * demo/ add rows to files of the same name. runScript splits a script into statements itself and
 * executes each one separately.
 */
#include "schema/Schema.h"
#include "common/db/Database.h"
#include <QDir>
#include <QFile>

namespace schema {

QString sqlText(const QString& resource)
{
    QFile f(QStringLiteral(":/schema/") + resource);
    // A missing resource yields an empty script, which executes nothing.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

QStringList databaseFiles()
{
    QStringList out;
    for (const QString& name : QDir(QStringLiteral(":/schema")).entryList({QStringLiteral("*.sql")}, QDir::Files))
        out << name.chopped(4) + QStringLiteral(".mdb");
    return out;
}

void runScript(const Database& db, const QString& sql)
{
    // Statements end with ';' outside quotes; "--" starts a comment line.
    QString stmt;
    bool quoted = false;
    const QStringList lines = sql.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        // A whole line starting with "--" is skipped unless a quoted string is still open from an
        // earlier line. A "--" after code on the same line is kept.
        if (!quoted && line.trimmed().startsWith(QLatin1String("--")))
            continue;
        for (QChar c : line) {
            // Each quote flips the state, so a doubled quote '' flips twice and the state stays
            // right.
            if (c == QLatin1Char('\''))
                quoted = !quoted;
            if (c == QLatin1Char(';') && !quoted) {
                if (!stmt.trimmed().isEmpty())
                    db.execute(stmt);
                stmt.clear();
            } else {
                stmt += c;
            }
        }
        // The newline removed by split is put back, which keeps multi-line strings intact.
        stmt += QLatin1Char('\n');
    }
    // A last statement without a closing ';' still runs.
    if (!stmt.trimmed().isEmpty())
        db.execute(stmt);
}

namespace {
void create(const QString& folder, const QString& file, const QString& resource)
{
    const QString path = QDir(folder).filePath(file);
    // Any existing file is replaced.
    QFile::remove(path);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        throw DbError(dberr::PathNotValid, QStringLiteral("Création impossible : %1").arg(path));
    f.close();
    const Database db = Database::open(path);
    // If a statement throws, commit is never reached.
    Transaction t(db);
    runScript(db, sqlText(resource));
    t.commit();
}
}

void createDatabase(const QString& folder, const QString& file)
{
    create(folder, file, file.chopped(4) + QStringLiteral(".sql"));
}

void createProgramDatabase(const QString& folder, const QString& file)
{
    create(folder, file, QStringLiteral("program/") + file.chopped(4) + QStringLiteral(".sql"));
}

void createFolder(const QString& folder)
{
    QDir().mkpath(folder);
    // One database file is made per script at the resource root.
    for (const QString& file : databaseFiles())
        createDatabase(folder, file);
}

void loadDemo(const QString& folder)
{
    for (const QString& name : QDir(QStringLiteral(":/schema/demo")).entryList({QStringLiteral("*.sql")}, QDir::Files)) {
        // The target file must already exist; mkdata runs createFolder on the folder first.
        const Database db = Database::open(QDir(folder).filePath(name.chopped(4) + QStringLiteral(".mdb")));
        Transaction t(db);
        runScript(db, sqlText(QStringLiteral("demo/") + name));
        t.commit();
    }
}
}
