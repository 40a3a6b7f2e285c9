#pragma once
#include "common/db/DbError.h"
#include <QSqlDatabase>
#include <QStringList>
#include <QVariant>
#include <memory>

class Recordset;

// One open database file. Copies share the connection; the last copy closes it.
// Opening never creates a file: a missing folder raises 3044, a missing file 3024.
class Database {
public:
    enum class FieldKind { Text, Number, Memo };

    Database() = default;
    static Database open(const QString& path);

    bool isOpen() const { return d_ != nullptr; }
    QString path() const;
    QSqlDatabase& sql() const;
    void close();

    // Statements that change rows; every value is bound, never spliced into the text.
    int execute(const QString& sql, const QVariantList& params = {}) const;
    QVariant scalar(const QString& sql, const QVariantList& params = {}) const;
    Recordset query(const QString& sql, const QVariantList& params = {}) const;

    // Schema questions compare stored names exactly, as the upgrades rely on it.
    bool hasTable(const QString& table) const;
    bool hasField(const QString& table, const QString& name) const;
    QStringList fieldNames(const QString& table) const;
    void addField(const QString& table, const QString& name, FieldKind kind, int width = 255) const;
    void compact() const;

    void attach(const QString& path, const QString& alias) const;
    void detach(const QString& alias) const;

    // Whether each commit waits for the disk (on by default). The tests turn it
    // off: their files are thrown away, and transactions stay atomic either way.
    static void setDurableWrites(bool on);

    // Raises the DbError matching the last error of a Qt query.
    [[noreturn]] static void fail(const class QSqlError& e, const QString& what);

private:
    struct Impl;
    std::shared_ptr<Impl> d_;
};

// Several rows written as one operation: rolled back unless committed.
// `immediate` takes the write lock at once, so two workstations never read the
// same free number before either has written it.
class Transaction {
public:
    explicit Transaction(const Database& db, bool immediate = false);
    ~Transaction();
    void commit();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

private:
    Database db_;
    bool done_ = false;
};
