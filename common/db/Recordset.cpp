/*
 * Runs the query once and holds every row in memory, with pos_ as the current row. For a simple
 * one-table SELECT it adds the table's rowid as a hidden first column, so edit(), update() and
 * remove() can write back row by row. Changes are collected in pending_ between addNew() or edit()
 * and update(). Removed rows stay in rows_, flagged in deleted_, and the moves skip them.
 */
#include "common/db/Recordset.h"
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
const QString kRowid = QStringLiteral("__rowid__");

// For a plain one-table SELECT, the base table and the text with its rowid added.
bool writableForm(const QString& sql, QString& table, QString& withRowid)
{
    // A forbidden word anywhere in the text makes the query read-only, even when it sits inside a
    // quoted value.
    static const QRegularExpression forbidden(
        QStringLiteral("\\b(distinct|join|group\\s+by|union|having)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    // Captures the select list, the table, an optional alias and a comma after them, which would
    // mean a second table.
    static const QRegularExpression shape(
        QStringLiteral("^\\s*select\\s+(.*?)\\s+from\\s+([A-Za-z_][A-Za-z0-9_]*)(?:\\s+(?:as\\s+)?([A-Za-z_][A-Za-z0-9_]*))?\\s*(,)?"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    if (forbidden.match(sql).hasMatch())
        return false;
    const auto m = shape.match(sql);
    if (!m.hasMatch() || !m.captured(4).isEmpty())
        return false;
    // The alias group also catches a following keyword: "SELECT * FROM Compte WHERE x=1" captures
    // "WHERE", so the table name stays the qualifier.
    static const QStringList keywords = {"where", "order", "limit", "group"};
    QString qualifier = m.captured(2);
    const QString alias = m.captured(3);
    if (!alias.isEmpty() && !keywords.contains(alias.toLower()))
        qualifier = alias;
    table = m.captured(2);
    withRowid = sql;
    // Example: "SELECT * FROM Compte c WHERE x=1" becomes "SELECT c.rowid AS __rowid__, * FROM
    // Compte c WHERE x=1", with Compte as the table.
    withRowid.insert(m.capturedStart(1), QStringLiteral("%1.rowid AS %2, ").arg(qualifier, kRowid));
    return true;
}
}

Recordset::Recordset(const Database& db, const QString& sql, const QVariantList& params) : db_(db)
{
    QString table, withRowid;
    const bool writable = writableForm(sql, table, withRowid);
    QSqlQuery q(db_.sql());
    q.setForwardOnly(true);
    bool ok = false;
    // If the rewritten text does not prepare, the original text is used and table_ stays empty, so
    // the set is read-only. A failure of the original text throws.
    if (writable && q.prepare(withRowid)) {
        table_ = table;
        ok = true;
    } else if (!q.prepare(sql)) {
        Database::fail(q.lastError(), sql);
    }
    Q_UNUSED(ok);
    for (const QVariant& v : params)
        q.addBindValue(v);
    if (!q.exec())
        Database::fail(q.lastError(), sql);

    const QSqlRecord rec = q.record();
    // first is 1 when the hidden rowid is present, so names_ and index_ count only the caller's
    // columns. With duplicate names, index_ keeps the last one.
    const int first = table_.isEmpty() ? 0 : 1;
    for (int i = first; i < rec.count(); ++i) {
        names_ << rec.fieldName(i);
        index_.insert(rec.fieldName(i).toLower(), i - first);
    }
    while (q.next()) {
        QVariantList row;
        row.reserve(rec.count() - first);
        for (int i = first; i < rec.count(); ++i)
            row << q.value(i);
        rows_.push_back(std::move(row));
        // -1 marks a read-only row; requireTable() blocks every write on such a set.
        rowids_.push_back(table_.isEmpty() ? -1 : q.value(0).toLongLong());
        deleted_.push_back(false);
    }
    // An empty result is at eof at once (0 >= 0) and not at bof.
    pos_ = 0;
}

int Recordset::recordCount() const
{
    int n = 0;
    // Counts rows not removed, including rows added by update().
    for (bool d : deleted_)
        n += d ? 0 : 1;
    return n;
}

void Recordset::moveFirst()
{
    pos_ = 0;
    // When every row is removed, this ends at eof.
    while (pos_ < rowCount() && deleted_[pos_])
        ++pos_;
}

void Recordset::moveLast()
{
    pos_ = rowCount() - 1;
    while (pos_ >= 0 && deleted_[pos_])
        --pos_;
}

void Recordset::moveNext()
{
    // Example: rows A, B, C with B removed; from A, moveNext lands on C. Calling it at eof throws
    // 3021.
    if (pos_ >= rowCount())
        throw DbError(dberr::NoCurrentRow, QStringLiteral("Aucun enregistrement en cours."));
    do {
        ++pos_;
    } while (pos_ < rowCount() && deleted_[pos_]);
}

void Recordset::movePrevious()
{
    if (pos_ < 0)
        throw DbError(dberr::NoCurrentRow, QStringLiteral("Aucun enregistrement en cours."));
    do {
        --pos_;
    } while (pos_ >= 0 && deleted_[pos_]);
}

int Recordset::column(const QString& name) const
{
    const auto it = index_.constFind(name.toLower());
    if (it == index_.constEnd())
        throw DbError(dberr::ItemNotFound, QStringLiteral("Élément non trouvé dans cette collection : %1.").arg(name));
    return it.value();
}

void Recordset::requireRow() const
{
    // Also fails on a row just removed, until the cursor moves.
    if (pos_ < 0 || pos_ >= rowCount() || deleted_[pos_])
        throw DbError(dberr::NoCurrentRow, QStringLiteral("Aucun enregistrement en cours."));
}

void Recordset::requireTable() const
{
    if (table_.isEmpty())
        throw DbError(dberr::ReadOnly, QStringLiteral("Impossible de mettre à jour. Base de données ou objet en lecture seule."));
}

QVariant Recordset::value(const QString& name) const
{
    const int c = column(name);
    // The column is checked first, so an unknown name throws 3265 even while editing. A pending
    // value wins, matched without regard to case. In Add mode, unset fields read Null instead of
    // the current row; in Edit mode they read the stored row.
    if (mode_ != Mode::None) {
        for (auto it = pending_.constBegin(); it != pending_.constEnd(); ++it)
            if (it.key().compare(name, Qt::CaseInsensitive) == 0)
                return it.value();
        if (mode_ == Mode::Add)
            return QVariant();
    }
    requireRow();
    return rows_[pos_][c];
}

std::optional<QString> Recordset::opt(const QString& name) const
{
    const QVariant v = value(name);
    if (v.isNull())
        return std::nullopt;
    return v.toString();
}

QString Recordset::text(const QString& name) const
{
    const QVariant v = value(name);
    return v.isNull() ? QString() : v.toString();
}

double Recordset::number(const QString& name) const
{
    const QVariant v = value(name);
    return v.isNull() ? 0.0 : v.toDouble();
}

void Recordset::addNew()
{
    requireTable();
    // Values set before a previous addNew() or edit() are dropped.
    pending_.clear();
    mode_ = Mode::Add;
}

void Recordset::edit()
{
    requireTable();
    requireRow();
    pending_.clear();
    mode_ = Mode::Edit;
}

void Recordset::set(const QString& name, const QVariant& value)
{
    if (mode_ == Mode::None)
        throw DbError(dberr::UpdateWithoutEdit, QStringLiteral("Mise à jour ou annulation impossible sans Ajout ou Modification."));
    // Names match without regard to case: set("Montant") then set("MONTANT") keeps one entry,
    // spelled as first given. Unknown names are not checked here.
    for (auto it = pending_.begin(); it != pending_.end(); ++it)
        if (it.key().compare(name, Qt::CaseInsensitive) == 0) {
            it.value() = value;
            return;
        }
    pending_.insert(name, value);
}

void Recordset::cancelUpdate()
{
    pending_.clear();
    mode_ = Mode::None;
}

void Recordset::update()
{
    if (mode_ == Mode::None)
        throw DbError(dberr::UpdateWithoutEdit, QStringLiteral("Mise à jour ou annulation impossible sans Ajout ou Modification."));
    QStringList cols;
    QVariantList vals;
    for (auto it = pending_.constBegin(); it != pending_.constEnd(); ++it) {
        // Pending names are spliced into the SQL, so each must be a plain identifier. Otherwise
        // 3265 is thrown before any SQL runs, and the mode and pending values stay as they were.
        if (!QRegularExpression(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$")).match(it.key()).hasMatch())
            throw DbError(dberr::ItemNotFound, QStringLiteral("Élément non trouvé dans cette collection : %1.").arg(it.key()));
        cols << it.key();
        vals << it.value();
    }
    if (mode_ == Mode::Add) {
        QString sql;
        if (cols.isEmpty()) {
            // With no field set, the row takes only the table's defaults.
            sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table_);
        } else {
            QStringList marks;
            for (int i = 0; i < cols.size(); ++i)
                marks << QStringLiteral("?");
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table_, cols.join(','), marks.join(','));
        }
        QSqlQuery q(db_.sql());
        if (!q.prepare(sql))
            Database::fail(q.lastError(), sql);
        for (const QVariant& v : vals)
            q.addBindValue(v);
        if (!q.exec())
            Database::fail(q.lastError(), sql);
        // For SQLite, lastInsertId is the new row's rowid.
        const qint64 rowid = q.lastInsertId().toLongLong();
        // Read the row back so defaults of the table show as stored.
        QVariantList row;
        // The row is pre-filled with Null for each column. The read-back fills the columns it
        // finds, and if it fails the row stays all Null.
        for (int i = 0; i < names_.size(); ++i)
            row << QVariant();
        QSqlQuery back(db_.sql());
        back.prepare(QStringLiteral("SELECT * FROM %1 WHERE rowid = ?").arg(table_));
        back.addBindValue(rowid);
        if (back.exec() && back.next()) {
            const QSqlRecord r = back.record();
            for (int i = 0; i < r.count(); ++i) {
                const auto it = index_.constFind(r.fieldName(i).toLower());
                if (it != index_.constEnd())
                    row[it.value()] = back.value(i);
            }
        }
        // The new row goes to the end, and pos_ does not move, so the current row is unchanged.
        rows_.push_back(std::move(row));
        rowids_.push_back(rowid);
        deleted_.push_back(false);
    } else {
        // An edit with nothing set sends no SQL.
        if (!cols.isEmpty()) {
            QStringList sets;
            for (const QString& c : cols)
                sets << c + QStringLiteral(" = ?");
            // The rowid goes last to match the final "?" of the WHERE clause.
            vals << rowids_[pos_];
            db_.execute(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(table_, sets.join(',')), vals);
            // Only fields present in this recordset update the cached row; other columns are
            // written to the table but not cached.
            for (auto it = pending_.constBegin(); it != pending_.constEnd(); ++it) {
                const auto c = index_.constFind(it.key().toLower());
                if (c != index_.constEnd())
                    rows_[pos_][c.value()] = it.value();
            }
        }
    }
    pending_.clear();
    mode_ = Mode::None;
}

void Recordset::remove()
{
    requireTable();
    requireRow();
    // If the DELETE throws, the row is not flagged. After it succeeds, pos_ stays on the removed
    // row, so eof() and bof() are unchanged until the next move.
    db_.execute(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(table_), {rowids_[pos_]});
    deleted_[pos_] = true;
}
