#pragma once
#include <QString>

// A piece: the entry lines with the same journal code, date key and number.
struct EntryKey {
    QString journal;   // mvt_num, two characters
    QString dateKey;   // tri_mvt, yyyymmdd
    int number = 0;    // mvt_pie

    QString monthKey() const { return dateKey.left(6); }
    bool operator==(const EntryKey&) const = default;
};
