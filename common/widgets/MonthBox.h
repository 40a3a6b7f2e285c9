#pragma once
#include <QLineEdit>

// The masked month box: "mm/yyyy", read back as "__/____" when empty.
// text() hides QLineEdit's (which drops the blanks): call it through a MonthBox.
// textChanged/textEdited carry Qt's stripped text ("//" when empty): handlers
// read the box's text() instead of the signal's argument.
class MonthBox : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText USER true)
public:
    static inline const QString kEmpty = QStringLiteral("__/____");

    explicit MonthBox(QWidget* parent = nullptr);

    QString text() const { return displayText(); }
    void setText(const QString& s);
    void clear() { setText(QString()); }
    bool isEmpty() const { return displayText() == kEmpty; }

    // "mm/yyyy" when the box holds a month 01 to 12 (a two-digit year is 20yy), else "".
    QString month() const;
    QString monthKey() const;   // yyyymm, "" when no month

protected:
    // A click in an empty box starts the typing at the first digit, wherever it lands.
    void mousePressEvent(QMouseEvent* e) override;
};
