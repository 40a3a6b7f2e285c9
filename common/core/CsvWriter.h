#pragma once
#include <QFile>
#include <QString>
#include <QStringList>
#include <QVariant>

// The comma-separated lists opened in the spreadsheet (customers, suppliers,
// dunning): Windows-1252 text, every line ended by CR LF, values separated by
// "," with none after the last. A value holding a comma, a double quote, CR or
// LF is quoted with its quotes doubled; other values are written bare. A value
// the spreadsheet would take for a formula (leading "=", "+", "-" or "@", and
// not a plain number) is written quoted behind an apostrophe, so it stays text.
class CsvWriter {
public:
    // Creates or replaces the file; AppError 76 when its folder is missing,
    // 75 when it cannot be created.
    explicit CsvWriter(const QString& path);
    ~CsvWriter();
    CsvWriter(const CsvWriter&) = delete;
    CsvWriter& operator=(const CsvWriter&) = delete;

    void header(const QString& line);      // written as given
    void row(const QStringList& values);
    void close();
    QString path() const { return file_.fileName(); }

    static QString cell(const QString& value);
    static QString line(const QStringList& values);
    // A field as text: Null "", a number with a decimal comma (5.5 → "5,5").
    static QString value(const QVariant& v);

private:
    void write(const QString& line);
    QFile file_;
};
