#include "entry/PieceLedger.h"
#include "common/core/Dates.h"
#include "common/db/Recordset.h"
#include <QSqlQuery>

namespace {
// The smallest text above every text that begins with `prefix`: with the
// prefix itself as lower bound, an index range on the date key selects one month.
QString prefixEnd(const QString& prefix)
{
    // An empty prefix has no upper neighbour, so the highest character is returned as the bound,
    // which lets the range cover every key.
    if (prefix.isEmpty())
        return QString(QChar(0xFFFF));
    QString s = prefix;
    // Raising the last character gives the exclusive upper bound. For example, the prefix "123456"
    // gives "123457", and every key from "123456" up to just below "123457" falls inside the
    // range.
    s[s.size() - 1] = QChar(s.at(s.size() - 1).unicode() + 1);
    return s;
}

// The three placeholders take the parameters from keyParams in this order: date key, journal,
// piece number.
const QString kPieceWhere = QStringLiteral(" WHERE tri_mvt = ? AND mvt_num = ? AND mvt_pie = ?");

QVariantList keyParams(const PieceKey& k) { return {k.dateKey, k.journal, k.number}; }
}

PieceLedger::PieceLedger(Database entries, EntryConfig config) : db_(std::move(entries)), cfg_(std::move(config)) {}

int PieceLedger::nextNumber(const QString& journal, const QString& dateKey) const
{
    // The month is the first six characters of the key. For example, "12345678" gives "123456".
    // Pieces from the same journal and month share one numbering sequence.
    const QString month = dateKey.left(6);
    // The range lets the (mvt_num, tri_mvt, mvt_pie) index answer; the prefix
    // test keeps the rule exact for keys that are not eight digits.
    const QVariant top = db_.scalar(
        QStringLiteral("SELECT max(mvt_pie) FROM strecrit WHERE mvt_num = ? AND tri_mvt >= ? AND tri_mvt < ? "
                       "AND substr(tri_mvt, 1, 6) = ?"),
        {journal, month, prefixEnd(month), month});
    // When the journal has no piece in that month, max() is NULL and numbering starts at 1.
    // Otherwise it is one more than the highest number found.
    return top.isNull() ? 1 : top.toInt() + 1;
}

int PieceLedger::nextPieceNumber(const QString& journal, const QString& dateKey) const
{
    // Public entry point with the same rule as nextNumber.
    return nextNumber(journal, dateKey);
}

void PieceLedger::insertLine(const QString& journal, int piece, int number, const EntryLine& l) const
{
    // The amount goes into mvt_d or mvt_c according to the side. A side that is neither "D" nor
    // "C" leaves both empty but still stores mvt_mon and mvt_cod.
    const QString d = l.side == QLatin1String("D") ? l.amount.plain() : QString();
    const QString c = l.side == QLatin1String("C") ? l.amount.plain() : QString();
    // Each column listed here must have a value at the same position in v. There are 24 base
    // columns and 19 listed values plus the five analytic codes. Adding a column without adding
    // its value would shift every value after it.
    QString cols = QStringLiteral(
        "mvt_num, mvt_pie, mvt_mvt, mvt_lib, mvt_licp, mvt_cpt, mvt_mon, mvt_cod, mvt_let, mvt_rel1, mvt_rel2, "
        "dte_mvt, dech_mvt, tri_mvt, mvt_glv, mvt_d, mvt_c, mvt_bqe, tri_bqe, mvt_ana1, mvt_ana2, mvt_ana3, "
        "mvt_ana4, mvt_ana5");
    QVariantList v{journal, piece, number, l.label, l.complement, l.account, l.amount.toDouble(), l.side,
                   QString(), QString(), QString(), l.date, l.dueDate, dates::key(l.date), cfg_.glvValue, d, c,
                   dates::kEmptyDate, dates::kEmptyKey};
    for (int a = 1; a <= 5; ++a)
        v << l.analyticCode(a);
    if (cfg_.analyticAxes >= 6) {
        cols += QStringLiteral(", mvt_ana6");
        v << l.analyticCode(6);
    }
    cols += QStringLiteral(", tri_ana");
    v << l.analyticCode(1);
    QStringList marks;
    // The placeholder count is taken from v, so it always matches the values but not necessarily
    // the column list.
    for (int i = 0; i < v.size(); ++i)
        marks << QStringLiteral("?");
    db_.execute(QStringLiteral("INSERT INTO strecrit (%1) VALUES (%2)").arg(cols, marks.join(',')), v);
}

// Returns the number of rows changed. The row is found by the old key `where` and line number, and
// gets the journal, piece number and date key of `to`. The line number itself is never changed.
int PieceLedger::updateOwned(const PieceKey& where, int number, const PieceKey& to, const EntryLine& l) const
{
    const QString d = l.side == QLatin1String("D") ? l.amount.plain() : QString();
    const QString c = l.side == QLatin1String("C") ? l.amount.plain() : QString();
    QString sets = QStringLiteral(
        "mvt_num = ?, mvt_pie = ?, mvt_lib = ?, mvt_licp = ?, mvt_cpt = ?, mvt_mon = ?, mvt_cod = ?, dte_mvt = ?, "
        "dech_mvt = ?, tri_mvt = ?, mvt_d = ?, mvt_c = ?, mvt_ana1 = ?, mvt_ana2 = ?, mvt_ana3 = ?, mvt_ana4 = ?, "
        "mvt_ana5 = ?");
    QVariantList v{to.journal, to.number, l.label, l.complement, l.account, l.amount.toDouble(), l.side,
                   l.date, l.dueDate, to.dateKey, d, c};
    for (int a = 1; a <= 5; ++a)
        v << l.analyticCode(a);
    if (cfg_.analyticAxes >= 6) {
        sets += QStringLiteral(", mvt_ana6 = ?");
        v << l.analyticCode(6);
    }
    sets += QStringLiteral(", tri_ana = ?");
    v << l.analyticCode(1);
    // The WHERE parameters come last because kPieceWhere and the line number follow the SET list
    // in the statement.
    v << keyParams(where) << number;
    return db_.execute(QStringLiteral("UPDATE strecrit SET ") + sets + kPieceWhere + QStringLiteral(" AND mvt_mvt = ?"),
                       v);
}

PieceKey PieceLedger::startPiece(const QString& journal, const EntryLine& line1)
{
    Transaction t(db_, true);
    PieceKey k{journal, dates::key(line1.date), 0};
    k.number = nextNumber(journal, k.dateKey);
    // The new piece's first line is always number 1.
    insertLine(journal, k.number, 1, line1);
    t.commit();
    return k;
}

int PieceLedger::addLine(const PieceKey& piece, const EntryLine& line)
{
    Transaction t(db_, true);
    // highestLine gives 0 for a piece with no lines, because a NULL max converts to 0, so the
    // first added line is number 1.
    const int n = highestLine(piece) + 1;
    insertLine(piece.journal, piece.number, n, line);
    t.commit();
    return n;
}

bool PieceLedger::rewriteLine(const PieceKey& piece, int number, const EntryLine& line)
{
    Transaction t(db_, true);
    int done = 0;
    if (cfg_.rewriteInPlace) {
        done = updateOwned(piece, number, piece, line);
    } else {
        done = db_.execute(QStringLiteral("DELETE FROM strecrit") + kPieceWhere + QStringLiteral(" AND mvt_mvt = ?"),
                           keyParams(piece) << number);
        // The line is reinserted only if a row was deleted, so rewriting a line that does not
        // exist creates nothing and returns false.
        if (done > 0)
            insertLine(piece.journal, piece.number, number, line);
    }
    t.commit();
    return done > 0;
}

std::optional<PieceKey> PieceLedger::rewriteHeader(const PieceKey& piece, const EntryLine& line1)
{
    Transaction t(db_, true);
    const int present = db_.scalar(QStringLiteral("SELECT count(*) FROM strecrit") + kPieceWhere +
                                       QStringLiteral(" AND mvt_mvt = 1"),
                                   keyParams(piece))
                            .toInt();
    if (present == 0)
        return std::nullopt;

    PieceKey to = piece;
    to.dateKey = dates::key(line1.date);
    // A new number is taken only when the key moves to another month, or to another day when
    // renumberOnDayChange is set. A day change within the same month otherwise keeps the number.
    if (to.dateKey != piece.dateKey &&
        (to.monthKey() != piece.monthKey() || cfg_.renumberOnDayChange))
        to.number = nextNumber(piece.journal, to.dateKey);

    // The other lines first, while line 1 still stands under the old key.
    db_.execute(QStringLiteral("UPDATE strecrit SET mvt_lib = ?, dte_mvt = ?, dech_mvt = ?, tri_mvt = ?, mvt_pie = ?") +
                    kPieceWhere + QStringLiteral(" AND (mvt_mvt <> 1 OR mvt_mvt IS NULL)"),
                QVariantList{line1.label, line1.date, line1.dueDate, to.dateKey, to.number} << keyParams(piece));
    if (cfg_.rewriteInPlace) {
        updateOwned(piece, 1, to, line1);
    } else {
        db_.execute(QStringLiteral("DELETE FROM strecrit") + kPieceWhere + QStringLiteral(" AND mvt_mvt = 1"),
                    keyParams(piece));
        insertLine(to.journal, to.number, 1, line1);
    }
    t.commit();
    return to;
}

bool PieceLedger::removeLine(const PieceKey& piece, int number)
{
    // This runs without a Transaction. It returns true only if a row with that line number was
    // deleted.
    return db_.execute(QStringLiteral("DELETE FROM strecrit") + kPieceWhere + QStringLiteral(" AND mvt_mvt = ?"),
                       keyParams(piece) << number) > 0;
}

int PieceLedger::removePiece(const PieceKey& piece)
{
    Transaction t(db_, true);
    // Returns the number of lines deleted, which is 0 for an unknown piece.
    const int n = db_.execute(QStringLiteral("DELETE FROM strecrit") + kPieceWhere, keyParams(piece));
    t.commit();
    return n;
}

namespace {
StoredLine stored(const Recordset& rs)
{
    StoredLine s;
    // `row` keeps every column under its lower-case name, including those without a typed field
    // below.
    for (const QString& f : rs.fieldNames())
        s.row.insert(f.toLower(), rs.value(f));
    s.journal = rs.text("mvt_num");
    s.piece = int(rs.number("mvt_pie"));
    s.dateKey = rs.text("tri_mvt");
    s.number = int(rs.number("mvt_mvt"));
    s.label = rs.text("mvt_lib");
    s.complement = rs.text("mvt_licp");
    s.account = rs.text("mvt_cpt");
    s.amount = Amount::fromDouble(rs.number("mvt_mon"));
    s.side = rs.text("mvt_cod");
    s.date = rs.text("dte_mvt");
    s.dueDate = rs.text("dech_mvt");
    for (int a = 1; a <= 6; ++a)
        s.analytic[size_t(a - 1)] = rs.text(QStringLiteral("mvt_ana%1").arg(a));
    return s;
}
}

std::vector<StoredLine> PieceLedger::readPiece(const PieceKey& piece) const
{
    Recordset rs(db_, QStringLiteral("SELECT * FROM strecrit") + kPieceWhere + QStringLiteral(" ORDER BY mvt_mvt"),
                 keyParams(piece));
    std::vector<StoredLine> lines;
    // Lines come back in line-number order.
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        lines.push_back(stored(rs));
    return lines;
}

std::optional<StoredLine> PieceLedger::readLine(const PieceKey& piece, int number) const
{
    Recordset rs(db_, QStringLiteral("SELECT * FROM strecrit") + kPieceWhere + QStringLiteral(" AND mvt_mvt = ?"),
                 keyParams(piece) << number);
    // If several rows share the line number, only the first is returned.
    if (rs.eof())
        return std::nullopt;
    return stored(rs);
}

int PieceLedger::highestLine(const PieceKey& piece) const
{
    return db_.scalar(QStringLiteral("SELECT max(mvt_mvt) FROM strecrit") + kPieceWhere, keyParams(piece)).toInt();
}

Balance PieceLedger::balance(const PieceKey& piece) const
{
    // The side is compared exactly: a line with another side counts in neither total.
    Recordset rs(db_,
                 QStringLiteral("SELECT sum(CASE WHEN mvt_cod = 'D' COLLATE BINARY THEN mvt_mon ELSE 0 END) AS deb, "
                                "sum(CASE WHEN mvt_cod = 'C' COLLATE BINARY THEN mvt_mon ELSE 0 END) AS cre "
                                "FROM strecrit") +
                     kPieceWhere,
                 keyParams(piece));
    Balance b;
    if (!rs.eof()) {
        b.debit = Amount::fromDouble(rs.number("deb"));
        b.credit = Amount::fromDouble(rs.number("cre"));
    }
    return b;
}
