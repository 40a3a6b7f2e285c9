#pragma once
#include "common/db/Database.h"
#include <QHash>
#include <QMap>
#include <optional>
#include <vector>

// The rows of a SELECT, held in memory, with a current row that can be edited
// in place (by SQLite rowid) when the query reads one table.
class Recordset {
public:
    Recordset() = default;
    Recordset(const Database& db, const QString& sql, const QVariantList& params = {});

    // A deleted row stays in place until the next move, as `remove(); moveNext()` expects.
    bool eof() const { return pos_ >= rowCount(); }
    bool bof() const { return pos_ < 0; }
    int recordCount() const;
    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();

    bool hasField(const QString& name) const { return index_.contains(name.toLower()); }
    QStringList fieldNames() const { return names_; }

    // Field by name, ignoring case. Null is an invalid QVariant.
    QVariant value(const QString& name) const;
    bool isNull(const QString& name) const { return value(name).isNull(); }
    std::optional<QString> opt(const QString& name) const;
    QString text(const QString& name) const;   // Null reads as ""
    double number(const QString& name) const;  // Null reads as 0

    // Writing: addNew() or edit(), then set(), then update().
    void addNew();
    void edit();
    void set(const QString& name, const QVariant& value);
    void update();
    void cancelUpdate();
    void remove();   // deletes the current row
    bool editing() const { return mode_ != Mode::None; }

private:
    enum class Mode { None, Add, Edit };
    int rowCount() const { return int(rows_.size()); }
    int column(const QString& name) const;
    void requireRow() const;
    void requireTable() const;

    Database db_;
    QString table_;              // base table when the rows can be written
    QStringList names_;
    QHash<QString, int> index_;  // lower-case name -> column
    std::vector<QVariantList> rows_;
    std::vector<qint64> rowids_;
    std::vector<bool> deleted_;
    int pos_ = 0;
    Mode mode_ = Mode::None;
    QMap<QString, QVariant> pending_;  // field -> value, case kept as given
};
