#pragma once
#include "common/db/Database.h"
#include <QHash>
#include <QTableView>
#include <QVariant>
#include <vector>

class QStandardItemModel;
class Recordset;

// The grid fed by a query (the system's data-bound grid): it runs a SELECT with
// bound parameters on a Database, shows the rows, re-runs the same query
// ordered by a column when its header is clicked, and gives the fields of the
// current row by name.
class QueryGrid : public QTableView {
    Q_OBJECT
public:
    struct Column {
        QString field;           // the data field the column shows and sorts by
        QString header;          // caption; the field name when empty
        int width = 0;           // pixels; 0 leaves the default
        bool amount = false;     // shown as "1234,50"
    };

    explicit QueryGrid(QWidget* parent = nullptr);

    // The columns shown; with none, every field of the query in its order.
    void setColumns(std::vector<Column> columns);
    const std::vector<Column>& columns() const { return columns_; }

    // Runs `select` (no ORDER BY) with its bound values, ordered by `orderBy`
    // (SQL order text made by the window, never typed; empty: no order).
    void setQuery(const Database& db, const QString& select, const QVariantList& params = {},
                  const QString& orderBy = {});
    void requery();                       // the same text and values again
    // The current query sorted ascending by the data field of `column`. A header
    // click does this; when the query fails there, the common error box shows it.
    void orderByColumn(int column);
    void clearRows();

    QString select() const { return select_; }
    QString orderBy() const { return orderBy_; }
    QVariantList params() const { return params_; }
    QString sql() const;                  // the full text last run
    // The rows of the grid's query run again, in the grid's order (what a print goes through).
    Recordset recordset() const;

    int rowCount() const { return int(rows_.size()); }
    QStringList fieldNames() const { return fields_; }
    int currentRow() const;               // -1 when no row is current
    void setCurrentRow(int row);
    // A field of a row, by name ignoring case; Null is an invalid QVariant.
    // No current row raises the engine's 3021; an unknown field 3265.
    QVariant value(const QString& field) const { return value(currentRow(), field); }
    QVariant value(int row, const QString& field) const;
    QString text(const QString& field) const { return value(field).toString(); }
    QString text(int row, const QString& field) const { return value(row, field).toString(); }

signals:
    void rowClicked(int row);
    void headerClicked(int column);       // after the rows were re-sorted
    void requeried();

private:
    void run();
    void fillModel();
    QString display(const QVariant& v, bool amount) const;

    QStandardItemModel* model_;
    std::vector<Column> columns_;
    Database db_;
    QString select_, orderBy_;
    QVariantList params_;
    QStringList fields_;
    QHash<QString, int> index_;
    std::vector<QVariantList> rows_;
};
