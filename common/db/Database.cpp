/*
 * Wraps one SQLite connection per opened file. open() checks the folder and the file, names the
 * connection uniquely and keeps it in a shared Impl, which closes and unregisters it when the last
 * copy goes. Every statement passes through run(), which binds positional values and sends any
 * failure to fail(). fail() turns the driver error into a DbError number. Transaction brackets
 * several statements with BEGIN and then COMMIT or ROLLBACK.
 */
#include "common/db/Database.h"
#include "common/db/Recordset.h"
#include <QAtomicInt>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
// Makes connection names unique: the first open is "talvero_0" and the next is "talvero_1". Qt
// needs distinct names for connections that are open at the same time.
QAtomicInt g_connections;
// Read only inside open(), so setDurableWrites affects connections opened afterwards.
bool g_durable = true;

bool isIdentifier(const QString& s)
{
    // Table, column and alias names cannot be bound, so they are spliced into the SQL text and
    // must pass this check first. "Compte_1" passes; "1a" and "x y" throw.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(s).hasMatch();
}

void requireIdentifier(const QString& s)
{
    if (!isIdentifier(s))
        throw DbError(dberr::Generic, QStringLiteral("Nom incorrect : '%1'.").arg(s));
}

QSqlQuery run(QSqlDatabase& db, const QString& sql, const QVariantList& params)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // fail() never returns, so the query handed back has always executed.
    if (!q.prepare(sql))
        Database::fail(q.lastError(), sql);
    for (const QVariant& v : params)
        q.addBindValue(v);
    if (!q.exec())
        Database::fail(q.lastError(), sql);
    return q;
}
}

struct Database::Impl {
    QString name;
    QString path;
    QSqlDatabase db;
    ~Impl()
    {
        // Every handle is closed and dropped before removeDatabase, so that Qt no longer sees the
        // connection in use when it is removed.
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }
};

Database Database::open(const QString& path)
{
    const QFileInfo fi(path);
    // The folder is checked before the file, so a missing folder reports 3044 rather than 3024.
    // Both checks come before open because the SQLite driver would otherwise create a missing
    // file.
    if (!fi.absoluteDir().exists())
        throw DbError(dberr::PathNotValid,
                      QStringLiteral("'%1' n'est pas un chemin d'accès valide. Assurez-vous que le chemin "
                                     "d'accès est correctement orthographié et que vous êtes connecté au "
                                     "serveur sur lequel le fichier se trouve.")
                          .arg(fi.absolutePath()));
    if (!fi.isFile())
        throw DbError(dberr::FileNotFound, QStringLiteral("Fichier '%1' introuvable.").arg(path));

    auto impl = std::make_shared<Impl>();
    // fetchAndAddRelaxed returns the value from before the increment.
    impl->name = QStringLiteral("talvero_%1").arg(g_connections.fetchAndAddRelaxed(1));
    impl->path = fi.absoluteFilePath();
    impl->db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), impl->name);
    impl->db.setDatabaseName(impl->path);
    // Two workstations on one data folder wait for each other instead of failing.
    impl->db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=15000"));
    // fail() throws, so the Database below is only built for an open connection.
    if (!impl->db.open())
        fail(impl->db.lastError(), path);
    Database d;
    d.d_ = std::move(impl);
    d.execute(QStringLiteral("PRAGMA case_sensitive_like = OFF"));
    if (!g_durable)
        d.execute(QStringLiteral("PRAGMA synchronous = OFF"));
    return d;
}

void Database::setDurableWrites(bool on) { g_durable = on; }

QString Database::path() const { return d_ ? d_->path : QString(); }

QSqlDatabase& Database::sql() const
{
    if (!d_)
        throw DbError(dberr::Generic, QStringLiteral("Base de données non ouverte."));
    return d_->db;
}

// Drops only this copy's reference. Other copies, including those held by a Recordset or a
// Transaction, keep the connection open.
void Database::close() { d_.reset(); }

int Database::execute(const QString& sqlText, const QVariantList& params) const
{
    QSqlQuery q = run(sql(), sqlText, params);
    return q.numRowsAffected();
}

QVariant Database::scalar(const QString& sqlText, const QVariantList& params) const
{
    QSqlQuery q = run(sql(), sqlText, params);
    // Gives the first column of the first row, or an invalid QVariant when there is no row.
    return q.next() ? q.value(0) : QVariant();
}

Recordset Database::query(const QString& sqlText, const QVariantList& params) const
{
    return Recordset(*this, sqlText, params);
}

bool Database::hasTable(const QString& table) const
{
    // The name is bound, and COLLATE NOCASE lets "compte" find a table stored as "COMPTE".
    return scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='table' AND name = ? COLLATE NOCASE"),
                  {table})
               .toInt() > 0;
}

QStringList Database::fieldNames(const QString& table) const
{
    requireIdentifier(table);
    // table_info returns one row per column with its name in column 1. An unknown table gives no
    // rows, which is reported as 3078 below.
    QSqlQuery q = run(sql(), QStringLiteral("PRAGMA table_info(%1)").arg(table), {});
    QStringList names;
    while (q.next())
        names << q.value(1).toString();
    if (names.isEmpty())
        throw DbError(dberr::TableNotFound,
                      QStringLiteral("Le moteur de base de données ne peut pas trouver la table '%1'.").arg(table));
    return names;
}

bool Database::hasField(const QString& table, const QString& name) const
{
    // The match is exact: "montant" is not found when the column is stored as "Montant".
    return fieldNames(table).contains(name, Qt::CaseSensitive);
}

void Database::addField(const QString& table, const QString& name, FieldKind kind, int width) const
{
    requireIdentifier(table);
    requireIdentifier(name);
    QString type;
    switch (kind) {
    // With the default width this is VARCHAR(255). NOCASE makes comparisons on the column ignore
    // ASCII case.
    case FieldKind::Text: type = QStringLiteral("VARCHAR(%1) COLLATE NOCASE").arg(width); break;
    case FieldKind::Number: type = QStringLiteral("REAL"); break;
    case FieldKind::Memo: type = QStringLiteral("TEXT COLLATE NOCASE"); break;
    }
    execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(table, name, type));
}

void Database::compact() const { execute(QStringLiteral("VACUUM")); }

void Database::attach(const QString& path, const QString& alias) const
{
    requireIdentifier(alias);
    const QFileInfo fi(path);
    if (!fi.absoluteDir().exists())
        throw DbError(dberr::PathNotValid, QStringLiteral("'%1' n'est pas un chemin d'accès valide.").arg(fi.absolutePath()));
    if (!fi.isFile())
        throw DbError(dberr::FileNotFound, QStringLiteral("Fichier '%1' introuvable.").arg(path));
    // The path is bound. The alias, already checked, then qualifies tables as alias.table.
    execute(QStringLiteral("ATTACH DATABASE ? AS %1").arg(alias), {fi.absoluteFilePath()});
}

void Database::detach(const QString& alias) const
{
    requireIdentifier(alias);
    execute(QStringLiteral("DETACH DATABASE %1").arg(alias));
}

void Database::fail(const QSqlError& e, const QString& what)
{
    const QString native = e.nativeErrorCode();
    const QString text = e.databaseText().isEmpty() ? e.text() : e.databaseText();
    int number = dberr::Generic;
    // The native code is text; toInt gives 0 when it is not a number, which leaves only the text
    // checks. Codes 5 and 6 are SQLite's busy and locked results, 8 read-only and 19 a constraint
    // failure.
    const int code = native.toInt();
    if (code == 5 || code == 6)
        number = dberr::Locked;
    else if (code == 8)
        number = dberr::ReadOnly;
    else if (code == 19)
        number = dberr::DuplicateKey;
    else if (text.contains(QLatin1String("no such table")))
        number = dberr::TableNotFound;
    else if (text.contains(QLatin1String("no such column")))
        number = dberr::ItemNotFound;
    Q_UNUSED(what);
    // The DbError constructor also records the number as the engine's last error.
    throw DbError(number, text);
}

Transaction::Transaction(const Database& db, bool immediate) : db_(db)
{
    // BEGIN IMMEDIATE takes the write lock at once and waits up to the busy timeout set in open().
    // A plain BEGIN takes locks only at the first read or write.
    db_.execute(immediate ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
}

Transaction::~Transaction()
{
    if (!done_) {
        try {
            // A destructor must not throw, so a failed ROLLBACK is swallowed.
            db_.execute(QStringLiteral("ROLLBACK"));
        } catch (const DbError&) {
            // Already rolled back by the engine after a failed statement.
        }
    }
}

void Transaction::commit()
{
    db_.execute(QStringLiteral("COMMIT"));
    // done_ is set only after COMMIT succeeds. If COMMIT throws, the destructor still issues
    // ROLLBACK.
    done_ = true;
}
