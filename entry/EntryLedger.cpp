#include "entry/EntryLedger.h"
#include "common/core/Dates.h"
#include "common/db/Recordset.h"
#include <QSqlQuery>

namespace {
// The smallest text above every text that begins with `prefix`: with the
// prefix itself as lower bound, an index range on the date key selects one month.
QString prefixEnd(const QString& prefix)
{
    // An empty prefix gets the highest 16-bit character as its upper bound.
    if (prefix.isEmpty())
        return QString(QChar(0xFFFF));
    QString s = prefix;
    // Example: "202503" gives "202504", so the range ["202503", "202504") holds every "202503dd"
    // key.
    s[s.size() - 1] = QChar(s.at(s.size() - 1).unicode() + 1);
    return s;
}

// The placeholder order is tri_mvt, journal, number, and it must match `keyParams`.
const QString kPieceWhere = QStringLiteral(" WHERE tri_mvt = ? AND mvt_num = ? AND mvt_pie = ?");

QVariantList keyParams(const EntryKey& k) { return {k.dateKey, k.journal, k.number}; }
}

EntryLedger::EntryLedger(Database entries, EntryConfig config) : db_(std::move(entries)), cfg_(std::move(config)) {}

int EntryLedger::nextPieceNumber(const QString& journal, const QString& dateKey) const
{
    // Example: date key "20250315" gives month "202503".
    const QString month = dateKey.left(6);
    // The range lets the (mvt_num, tri_mvt, mvt_pie) index answer; the prefix
    // test keeps the rule exact for keys that are not eight digits.
    const QVariant top = db_.scalar(
        QStringLiteral("SELECT max(mvt_pie) FROM strecrit WHERE mvt_num = ? AND tri_mvt >= ? AND tri_mvt < ? "
                       "AND substr(tri_mvt, 1, 6) = ?"),
        {journal, month, prefixEnd(month), month});
    // With no piece in that journal and month, max is Null and numbering starts at 1; a highest of
    // 7 gives 8.
    return top.isNull() ? 1 : top.toInt() + 1;
}

void EntryLedger::lineFields(const EntryLine& l, QStringList& fields, QVariantList& v) const
{
    fields << QStringLiteral("mvt_lib") << QStringLiteral("mvt_licp") << QStringLiteral("mvt_cpt")
           << QStringLiteral("mvt_mon") << QStringLiteral("mvt_cod") << QStringLiteral("dte_mvt")
           << QStringLiteral("dech_mvt") << QStringLiteral("mvt_d") << QStringLiteral("mvt_c");
    // The amount is stored twice: as a double in mvt_mon, and as plain text in mvt_d or mvt_c
    // according to the side. The other column gets an empty text, and a side other than D or C
    // leaves both empty.
    v << l.label << l.complement << l.account << l.amount.toDouble() << l.side << l.date << l.dueDate
      << (l.side == QLatin1String("D") ? l.amount.plain() : QString())
      << (l.side == QLatin1String("C") ? l.amount.plain() : QString());
    // The sixth axis only where the entry table has it; tri_ana sorts by the first.
    const int axes = cfg_.analyticAxes >= 6 ? 6 : 5;
    for (int a = 1; a <= axes; ++a) {
        fields << QStringLiteral("mvt_ana%1").arg(a);
        v << l.analyticCode(a);
    }
    fields << QStringLiteral("tri_ana");
    v << l.analyticCode(1);
}

void EntryLedger::insertLine(const QString& journal, int piece, int number, const EntryLine& l) const
{
    QStringList fields{QStringLiteral("mvt_num"),  QStringLiteral("mvt_pie"),  QStringLiteral("mvt_mvt"),
                       QStringLiteral("mvt_let"),  QStringLiteral("mvt_rel1"), QStringLiteral("mvt_rel2"),
                       QStringLiteral("tri_mvt"),  QStringLiteral("mvt_glv"),  QStringLiteral("mvt_bqe"),
                       QStringLiteral("tri_bqe")};
    // A new line starts with empty matching and reminder fields, the empty bank-pointing date and
    // key, and the configured mvt_glv. Its tri_mvt comes from the line's own date.
    QVariantList v{journal, piece, number, QString(), QString(), QString(), dates::key(l.date), cfg_.glvValue,
                   dates::kEmptyDate, dates::kEmptyKey};
    lineFields(l, fields, v);
    QStringList marks;
    // One placeholder per value, so `fields` and `v` must stay the same length and in the same
    // order.
    for (int i = 0; i < v.size(); ++i)
        marks << QStringLiteral("?");
    db_.execute(QStringLiteral("INSERT INTO strecrit (%1) VALUES (%2)").arg(fields.join(','), marks.join(',')), v);
}

int EntryLedger::updateOwned(const EntryKey& where, int number, const EntryKey& to, const EntryLine& l) const
{
    // Only these columns and those of `lineFields` are set, so other fields on the row survive.
    // The row can also be moved to the key `to`. Returns the number of rows changed.
    QStringList fields{QStringLiteral("mvt_num"), QStringLiteral("mvt_pie"), QStringLiteral("tri_mvt")};
    QVariantList v{to.journal, to.number, to.dateKey};
    lineFields(l, fields, v);
    // The WHERE values follow the SET values, in the order tri_mvt, mvt_num, mvt_pie, mvt_mvt.
    v << keyParams(where) << number;
    // The joined text reads "mvt_num = ?, mvt_pie = ?, … tri_ana = ?".
    return db_.execute(QStringLiteral("UPDATE strecrit SET ") + fields.join(QStringLiteral(" = ?, ")) +
                           QStringLiteral(" = ?") + kPieceWhere + QStringLiteral(" AND mvt_mvt = ?"),
                       v);
}

EntryKey EntryLedger::startPiece(const QString& journal, const EntryLine& line1)
{
    Transaction t(db_, true);
    EntryKey k{journal, dates::key(line1.date), 0};
    k.number = nextPieceNumber(journal, k.dateKey);
    insertLine(journal, k.number, 1, line1);
    t.commit();
    return k;
}

int EntryLedger::addLine(const EntryKey& piece, const EntryLine& line)
{
    Transaction t(db_, true);
    // `highestLine` gives 0 for a piece with no lines, so the first line added is 1.
    const int n = highestLine(piece) + 1;
    insertLine(piece.journal, piece.number, n, line);
    t.commit();
    return n;
}

bool EntryLedger::rewriteLine(const EntryKey& piece, int number, const EntryLine& line)
{
    Transaction t(db_, true);
    int done = 0;
    if (cfg_.rewriteInPlace) {
        done = updateOwned(piece, number, piece, line);
    } else {
        // The line is written again only when the delete removed it, so a missing line is never
        // created.
        done = db_.execute(QStringLiteral("DELETE FROM strecrit") + kPieceWhere + QStringLiteral(" AND mvt_mvt = ?"),
                           keyParams(piece) << number);
        if (done > 0)
            insertLine(piece.journal, piece.number, number, line);
    }
    t.commit();
    // False when no row had that number.
    return done > 0;
}

std::optional<EntryKey> EntryLedger::rewriteHeader(const EntryKey& piece, const EntryLine& line1)
{
    Transaction t(db_, true);
    const int present = db_.scalar(QStringLiteral("SELECT count(*) FROM strecrit") + kPieceWhere +
                                       QStringLiteral(" AND mvt_mvt = 1"),
                                   keyParams(piece))
                            .toInt();
    if (present == 0)
        return std::nullopt;

    EntryKey to = piece;
    to.dateKey = dates::key(line1.date);
    // Example for piece 20250315 number 4: moved to 20250320 it is renumbered only when
    // `renumberOnDayChange` is set, moved to 20250402 it is always renumbered, and with the same
    // date it keeps 4.
    if (to.dateKey != piece.dateKey &&
        (to.monthKey() != piece.monthKey() || cfg_.renumberOnDayChange))
        to.number = nextPieceNumber(piece.journal, to.dateKey);

    // The other lines first, while line 1 still stands under the old key.
    db_.execute(QStringLiteral("UPDATE strecrit SET mvt_lib = ?, dte_mvt = ?, dech_mvt = ?, tri_mvt = ?, mvt_pie = ?") +
                    kPieceWhere + QStringLiteral(" AND (mvt_mvt <> 1 OR mvt_mvt IS NULL)"),
                QVariantList{line1.label, line1.date, line1.dueDate, to.dateKey, to.number} << keyParams(piece));
    if (cfg_.rewriteInPlace) {
        updateOwned(piece, 1, to, line1);
    } else {
        // The delete-and-insert path drops every field `insertLine` does not write.
        db_.execute(QStringLiteral("DELETE FROM strecrit") + kPieceWhere + QStringLiteral(" AND mvt_mvt = 1"),
                    keyParams(piece));
        insertLine(to.journal, to.number, 1, line1);
    }
    t.commit();
    return to;
}

bool EntryLedger::removeLine(const EntryKey& piece, int number)
{
    // Runs without a transaction; true when a row was deleted.
    return db_.execute(QStringLiteral("DELETE FROM strecrit") + kPieceWhere + QStringLiteral(" AND mvt_mvt = ?"),
                       keyParams(piece) << number) > 0;
}

int EntryLedger::removePiece(const EntryKey& piece)
{
    Transaction t(db_, true);
    // Returns the number of lines deleted, 0 when the piece has none.
    const int n = db_.execute(QStringLiteral("DELETE FROM strecrit") + kPieceWhere, keyParams(piece));
    t.commit();
    return n;
}

namespace {
StoredLine stored(const Recordset& rs)
{
    StoredLine s;
    // The full row is kept under lower-case names so fields not copied below remain readable.
    for (const QString& f : rs.fieldNames())
        s.row.insert(f.toLower(), rs.value(f));
    s.journal = rs.text("mvt_num");
    s.piece = int(rs.number("mvt_pie"));
    s.dateKey = rs.text("tri_mvt");
    s.number = int(rs.number("mvt_mvt"));
    s.label = rs.text("mvt_lib");
    s.complement = rs.text("mvt_licp");
    s.account = rs.text("mvt_cpt");
    // The amount is taken from mvt_mon, not from the mvt_d or mvt_c texts.
    s.amount = Amount::fromDouble(rs.number("mvt_mon"));
    s.side = rs.text("mvt_cod");
    s.date = rs.text("dte_mvt");
    s.dueDate = rs.text("dech_mvt");
    // All six axes are read whatever the configuration says.
    for (int a = 1; a <= 6; ++a)
        s.analytic[size_t(a - 1)] = rs.text(QStringLiteral("mvt_ana%1").arg(a));
    return s;
}
}

std::vector<StoredLine> EntryLedger::readPiece(const EntryKey& piece) const
{
    // Ordered by line number, so the header comes first.
    Recordset rs(db_, QStringLiteral("SELECT * FROM strecrit") + kPieceWhere + QStringLiteral(" ORDER BY mvt_mvt"),
                 keyParams(piece));
    std::vector<StoredLine> lines;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        lines.push_back(stored(rs));
    return lines;
}

std::optional<StoredLine> EntryLedger::readLine(const EntryKey& piece, int number) const
{
    Recordset rs(db_, QStringLiteral("SELECT * FROM strecrit") + kPieceWhere + QStringLiteral(" AND mvt_mvt = ?"),
                 keyParams(piece) << number);
    // No row with that number gives no value.
    if (rs.eof())
        return std::nullopt;
    return stored(rs);
}

int EntryLedger::highestLine(const EntryKey& piece) const
{
    // A Null max for a piece with no lines converts to 0.
    return db_.scalar(QStringLiteral("SELECT max(mvt_mvt) FROM strecrit") + kPieceWhere, keyParams(piece)).toInt();
}

Balance EntryLedger::balance(const EntryKey& piece) const
{
    // The side is compared exactly: a line with another side counts in neither total.
    Recordset rs(db_,
                 QStringLiteral("SELECT sum(CASE WHEN mvt_cod = 'D' COLLATE BINARY THEN mvt_mon ELSE 0 END) AS deb, "
                                "sum(CASE WHEN mvt_cod = 'C' COLLATE BINARY THEN mvt_mon ELSE 0 END) AS cre "
                                "FROM strecrit") +
                     kPieceWhere,
                 keyParams(piece));
    Balance b;
    // Each sum goes through `Amount::fromDouble`, so `balanced()` compares cent values. Example:
    // debits 100.10 and 20.00 against a credit of 120.10 balance.
    if (!rs.eof()) {
        b.debit = Amount::fromDouble(rs.number("deb"));
        b.credit = Amount::fromDouble(rs.number("cre"));
    }
    return b;
}
