/*
 * An editable combo of "code # label" items, filled from a recordset or item by item. The code is
 * taken back from the text left of " # " and is used to find and select items.
 */
#include "common/widgets/CodeCombo.h"
#include "common/db/Recordset.h"

CodeCombo::CodeCombo(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    // Typed text is a search, never a new item of the list.
    setInsertPolicy(QComboBox::NoInsert);
}

void CodeCombo::fill(Recordset& rs, const QStringList& fields)
{
    clear();
    QStringList items;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        QStringList parts;
        for (const QString& f : fields)
            parts << rs.text(f);
        items << joinItem(parts);
    }
    addItems(items);
}

QString CodeCombo::codeOf(const QString& text)
{
    const int p = text.indexOf(kSep);
    // Examples: "401 # Dupont" gives "401"; "  401 " gives "401". A text holding the separator is
    // cut but not trimmed, so " 401 # x" gives " 401".
    return p < 0 ? text.trimmed() : text.left(p);
}

int CodeCombo::findCode(const QString& code) const
{
    // Linear search in list order: with duplicate codes, the first item wins.
    for (int i = 0; i < count(); ++i)
        if (codeOf(itemText(i)) == code)
            return i;
    return -1;
}

bool CodeCombo::selectCode(const QString& code)
{
    const int i = findCode(code);
    if (i < 0)
        return false;
    setCurrentIndex(i);
    return true;
}
