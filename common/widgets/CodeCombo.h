#pragma once
#include <QComboBox>
#include <QStringList>

class Recordset;

// The editable list of "code # label" items (customers and suppliers:
// "code # name # town"); the code is read back from the left of the text.
class CodeCombo : public QComboBox {
    Q_OBJECT
public:
    static inline const QString kSep = QStringLiteral(" # ");

    explicit CodeCombo(QWidget* parent = nullptr);

    // One item made of its parts joined by " # ".
    static QString joinItem(const QStringList& parts) { return parts.join(kSep); }
    void addCode(const QString& code, const QString& label) { addItem(joinItem({code, label})); }
    void addCode(const QString& code, const QString& name, const QString& town)
    {
        addItem(joinItem({code, name, town}));
    }
    // Clears the list and adds one item per row of `rs`, made of these fields
    // (a Null field reads as empty); the recordset is read from its first row.
    void fill(Recordset& rs, const QStringList& fields);

    // The left of a text up to " # " (the whole text, trimmed, when it has none).
    static QString codeOf(const QString& text);
    QString code() const { return codeOf(currentText()); }
    // Selects the first item whose code equals `code`; false (selection unchanged) when none.
    bool selectCode(const QString& code);
    int findCode(const QString& code) const;
};
