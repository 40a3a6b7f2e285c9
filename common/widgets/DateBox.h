#pragma once
#include <QLineEdit>

// The masked date box: "dd/mm/yyyy", read back as "__/__/____" when empty,
// as the windows test it. A two-digit year typed reads as 20yy through date().
//
// text() and setText() hide QLineEdit's: call them through a DateBox (found with
// findChild<DateBox*>), since QLineEdit::text() drops the mask's blanks.
// textChanged/textEdited carry Qt's stripped text ("//" when empty): handlers
// read the box's text() instead of the signal's argument.
class DateBox : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText USER true)
public:
    explicit DateBox(QWidget* parent = nullptr);

    // The text as shown, placeholders included: "__/__/____" when empty.
    QString text() const { return displayText(); }
    // "" or "__/__/____" empties the box; anything else is typed into the mask.
    void setText(const QString& s);
    void clear() { setText(QString()); }
    bool isEmpty() const;

    // The typed date as "dd/mm/yyyy" (two-digit year → 20yy), or "" when it is no date.
    QString date() const;
    QString key() const;   // yyyymmdd of date(), "00000000" when no date
    // Rewrites the box with date() when the typed text is a date; false otherwise.
    bool normalize();
    // The box left: a date is rewritten as above, a text that is no date empties it.
    void controle_date();

protected:
    // A click in an empty box starts the typing at the first digit, wherever it lands.
    void mousePressEvent(QMouseEvent* e) override;
};
