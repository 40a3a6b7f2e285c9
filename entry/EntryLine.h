#pragma once
#include "common/core/Amount.h"
#include <QString>
#include <QVariantMap>
#include <array>

// The fields of an entry line (strecrit) that an entry window owns and writes.
// Matching letter, bank pointing, the sixth axis of a five-axis window and the
// report work fields belong to other windows: they are set on a new row only
// and never touched by a rewrite.
struct EntryLine {
    int number = 0;            // mvt_mvt (given by the ledger on a new line)
    QString label;             // mvt_lib
    QString complement;        // mvt_licp
    QString account;           // mvt_cpt
    Amount amount;             // mvt_mon; mvt_d / mvt_c take its plain text
    QString side;              // mvt_cod, "D" or "C"
    QString date;              // dte_mvt, dd/mm/yyyy
    QString dueDate;           // dech_mvt, dd/mm/yyyy or "__/__/____"
    std::array<QString, 6> analytic;  // mvt_ana1..6; an empty code is written "000"

    // The analytic code as written: "000" for an empty box.
    QString analyticCode(int axis) const;  // 1 to 6
};

// A line read back, with every column of the row.
struct StoredLine : EntryLine {
    QString journal;    // mvt_num
    int piece = 0;      // mvt_pie
    QString dateKey;    // tri_mvt
    QVariantMap row;    // every field, lower-case names
};
