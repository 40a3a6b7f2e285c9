#pragma once
#include "common/db/Database.h"
#include "entry/Balance.h"
#include "entry/EntryConfig.h"
#include "entry/EntryLine.h"
#include "entry/EntryKey.h"
#include <optional>
#include <vector>

// The pieces of one entry table (strecrit of compta.mdb, histcompta.mdb or a
// local ledger), as every entry window writes them. No widget here: a window
// reads its boxes into an EntryLine, calls the ledger, and shows the outcome.
//
// Rules the ledger keeps:
// - A new piece takes the highest number of its journal in the calendar month
//   of its date, plus one (1 when there is none). The number is taken and
//   line 1 written in one BEGIN IMMEDIATE transaction, so two workstations on
//   one data folder never give the same number to two pieces; a new line
//   number is taken the same way.
// - A new row gets every owned field, an empty matching letter and dunning
//   marks, mvt_glv as configured, "__/__/____" / "00000000" for the bank
//   pointing, "000" for an empty analytic code, tri_ana = mvt_ana1. The other
//   columns keep the table's default.
// - A rewrite (config.rewriteInPlace) updates the owned fields only: the
//   matching letter, the bank pointing, mvt_ana6 of a five-axis window,
//   tri_ana1..6, mvt_fac and mvt_tri stay as other windows left them.
// - A header moved to another month renumbers the whole piece in its new month
//   (also to another day of its month when config.renumberOnDayChange).
// Database failures raise DbError; a write that fails leaves the data as it was.
class EntryLedger {
public:
    EntryLedger(Database entries, EntryConfig config);

    const Database& database() const { return db_; }
    const EntryConfig& config() const { return cfg_; }

    // The number a new piece of `journal` dated `dateKey` would take now.
    int nextPieceNumber(const QString& journal, const QString& dateKey) const;

    // Numbers a new piece in the month of line1.date and writes its line 1.
    EntryKey startPiece(const QString& journal, const EntryLine& line1);
    // Adds a line after the highest line of the piece; returns its number.
    int addLine(const EntryKey& piece, const EntryLine& line);
    // Rewrites line `number` from `line`; false when that line is gone.
    bool rewriteLine(const EntryKey& piece, int number, const EntryLine& line);
    // A header validated again: line 1 from `line1`, the label, dates and date
    // key carried to every other line, the piece renumbered when its date
    // moved. Returns the piece's key afterwards, or nothing when line 1 is gone
    // (nothing written then).
    std::optional<EntryKey> rewriteHeader(const EntryKey& piece, const EntryLine& line1);

    bool removeLine(const EntryKey& piece, int number);
    int removePiece(const EntryKey& piece);

    std::vector<StoredLine> readPiece(const EntryKey& piece) const;
    std::optional<StoredLine> readLine(const EntryKey& piece, int number) const;
    int highestLine(const EntryKey& piece) const;  // 0 for a piece without lines
    Balance balance(const EntryKey& piece) const;

private:
    void insertLine(const QString& journal, int piece, int number, const EntryLine& line) const;
    int updateOwned(const EntryKey& where, int number, const EntryKey& to, const EntryLine& line) const;
    // What a line gives to its row, for an insert and a rewrite alike.
    void lineFields(const EntryLine& line, QStringList& fields, QVariantList& values) const;

    Database db_;
    EntryConfig cfg_;
};
