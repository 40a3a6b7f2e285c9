/*
 * A table view over its own item model, fed by an SQL SELECT. `setQuery` stores the database,
 * text, bound values and order, and `run()` executes them. `run()` copies every row into `rows_`
 * as a list of values, indexes the field names in lower case, then `fillModel` rebuilds the
 * display. The displayed columns come from `setColumns` or, with none, from all query fields. A
 * header click re-runs the query ordered by that column's field. `value()` reads the cached rows,
 * not the model.
 */
#include "common/widgets/QueryGrid.h"
#include "common/core/Amount.h"
#include "common/db/Recordset.h"
#include "common/ui/Qrfinit.h"
#include <QHeaderView>
#include <QStandardItemModel>

QueryGrid::QueryGrid(QWidget* parent) : QTableView(parent), model_(new QStandardItemModel(this))
{
    setModel(model_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Qt's own sorting stays off because ordering is done by running the SQL again.
    setSortingEnabled(false);   // sorting is a new query, not a view sort
    horizontalHeader()->setSectionsClickable(true);
    // Rows are four pixels taller than the font's line height.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
        // No window handler runs around a header click: its failure is shown here.
        try {
            orderByColumn(c);
        } catch (const AppError& e) {
            aff_erreur(e);
            return;
        }
        emit headerClicked(c);
    });
    connect(this, &QTableView::clicked, this, [this](const QModelIndex& i) {
        if (i.isValid())
            emit rowClicked(i.row());
    });
}

void QueryGrid::setColumns(std::vector<Column> columns)
{
    columns_ = std::move(columns);
    // Rebuilds the display from the rows already read; the query is not run again.
    fillModel();
}

void QueryGrid::setQuery(const Database& db, const QString& select, const QVariantList& params, const QString& orderBy)
{
    db_ = db;
    select_ = select;
    params_ = params;
    orderBy_ = orderBy;
    run();
}

void QueryGrid::requery() { run(); }

void QueryGrid::orderByColumn(int column)
{
    QString field;
    // The header index maps into the configured columns when there are any, else into the query's
    // fields. An index outside them does nothing.
    if (!columns_.empty()) {
        if (column < 0 || column >= int(columns_.size()))
            return;
        field = columns_[column].field;
    } else {
        if (column < 0 || column >= fields_.size())
            return;
        field = fields_[column];
    }
    // With no query set, a header click changes nothing.
    if (select_.isEmpty())
        return;
    const QString previous = orderBy_;
    // The field is quoted as an SQL identifier, with inner quotes doubled: my"f gives "my""f".
    orderBy_ = QLatin1Char('"') + QString(field).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    try {
        run();
    } catch (...) {
        // `run()` throws before touching the cached rows, so restoring the order keeps `sql()`
        // matching what is shown.
        orderBy_ = previous;   // the grid still shows the rows of the previous order
        throw;
    }
}

void QueryGrid::clearRows()
{
    rows_.clear();
    fillModel();
}

QString QueryGrid::sql() const
{
    // Example: select "SELECT * FROM t" with order "\"a\"" gives "SELECT * FROM t ORDER BY \"a\"".
    return orderBy_.isEmpty() ? select_ : select_ + QStringLiteral(" ORDER BY ") + orderBy_;
}

// Runs the query anew, so it reflects the database at call time rather than the cached rows.
Recordset QueryGrid::recordset() const { return db_.query(sql(), params_); }

void QueryGrid::run()
{
    // A failed query leaves the grid as it was; the caller's handler shows the error.
    Recordset rs = db_.query(sql(), params_);
    // Field names and rows are replaced only after the query has succeeded.
    fields_ = rs.fieldNames();
    index_.clear();
    for (int i = 0; i < fields_.size(); ++i)
        index_.insert(fields_[i].toLower(), i);
    rows_.clear();
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        QVariantList row;
        row.reserve(fields_.size());
        for (const QString& f : fields_)
            row << rs.value(f);
        rows_.push_back(std::move(row));
    }
    fillModel();
    // Emitted after the model is refilled, so receivers see the new rows.
    emit requeried();
}

QString QueryGrid::display(const QVariant& v, bool amount) const
{
    if (v.isNull())
        return {};
    // Amount columns go through `Amount` formatting. Other doubles get up to 15 significant digits
    // with a comma, so 1234.5 gives "1234,5". Other types use `toString`.
    if (amount)
        return Amount::fromDouble(v.toDouble()).format();
    if (v.typeId() == QMetaType::Double)
        return QString::number(v.toDouble(), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
    return v.toString();
}

void QueryGrid::fillModel()
{
    // `clear()` also drops the header labels, which are set again below.
    model_->clear();
    struct Shown {
        int index;
        bool amount;
    };
    std::vector<Shown> shown;
    QStringList headers;
    if (columns_.empty()) {
        for (int i = 0; i < fields_.size(); ++i) {
            shown.push_back({i, false});
            headers << fields_[i];
        }
    } else {
        for (const Column& c : columns_) {
            // A configured field that the query lacks gets index -1 and shows empty cells.
            shown.push_back({index_.value(c.field.toLower(), -1), c.amount});
            headers << (c.header.isEmpty() ? c.field : c.header);
        }
    }
    model_->setColumnCount(int(shown.size()));
    model_->setHorizontalHeaderLabels(headers);
    model_->setRowCount(int(rows_.size()));
    for (int r = 0; r < int(rows_.size()); ++r)
        for (int c = 0; c < int(shown.size()); ++c) {
            const int i = shown[c].index;
            auto* item = new QStandardItem(i < 0 ? QString() : display(rows_[r][i], shown[c].amount));
            if (shown[c].amount)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            model_->setItem(r, c, item);
        }
    // Widths apply only to configured columns with a positive width.
    for (int c = 0; c < int(columns_.size()); ++c)
        if (columns_[c].width > 0)
            setColumnWidth(c, columns_[c].width);
    // After each non-empty fill the first row is current, so `currentRow()` returns 0.
    if (!rows_.empty())
        setCurrentIndex(model_->index(0, 0));
}

int QueryGrid::currentRow() const
{
    const QModelIndex i = currentIndex();
    // A stale index past the cached rows also counts as no row.
    return i.isValid() && i.row() < rowCount() ? i.row() : -1;
}

void QueryGrid::setCurrentRow(int row)
{
    // An out-of-range row clears the current index.
    if (row >= 0 && row < rowCount())
        setCurrentIndex(model_->index(row, 0));
    else
        setCurrentIndex(QModelIndex());
}

QVariant QueryGrid::value(int row, const QString& field) const
{
    // Errors are thrown as `DbError` with the engine's numbers, so callers handle them like
    // data-access errors.
    if (row < 0 || row >= rowCount())
        throw DbError(dberr::NoCurrentRow, QStringLiteral("Aucun enregistrement en cours."));
    const auto it = index_.constFind(field.toLower());
    if (it == index_.constEnd())
        throw DbError(dberr::ItemNotFound, QStringLiteral("Élément non trouvé dans cette collection."));
    // The value is the one read at the last run, not re-read from the database.
    return rows_[row][*it];
}
