/*
 * Writes comma-separated rows one line at a time: each line is encoded to Windows-1252, ended with
 * CR LF and flushed at once, so a disk error surfaces as AppError 61 on the row that failed. cell
 * decides the quoting of each value, line joins the cells, and value turns database fields into
 * cell text.
 */
#include "common/core/CsvWriter.h"
#include "common/core/AppError.h"
#include "common/core/Cp1252.h"
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

CsvWriter::CsvWriter(const QString& path) : file_(path)
{
    if (!QFileInfo(path).absoluteDir().exists())
        throw AppError(76, QStringLiteral("Chemin d'accès introuvable"));
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw AppError(75, QStringLiteral("Erreur d'accès au chemin/fichier"));
}

CsvWriter::~CsvWriter() { file_.close(); }

void CsvWriter::header(const QString& l) { write(l); }

void CsvWriter::row(const QStringList& values) { write(line(values)); }

void CsvWriter::close() { file_.close(); }

void CsvWriter::write(const QString& l)
{
    const QByteArray bytes = cp1252::encode(l) + "\r\n";
    // Unbuffered in effect: a failure later leaves the lines written so far.
    if (file_.write(bytes) != bytes.size() || !file_.flush())
        throw AppError(61, QStringLiteral("Disque plein"));
}

QString CsvWriter::cell(const QString& v)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?\\d+([.,]\\d+)?$"));
    // A signed plain number is not a formula and stays bare: '-12.5' is written as is, while
    // '=SUM(A1)' becomes "'=SUM(A1)" with its quotes.
    const bool formula = !v.isEmpty() && QStringLiteral("=+-@").contains(v.front()) && !number.match(v).hasMatch();
    const bool special = v.contains(QLatin1Char(',')) || v.contains(QLatin1Char('"')) ||
                         v.contains(QLatin1Char('\r')) || v.contains(QLatin1Char('\n'));
    if (!formula && !special)
        return v;
    QString q = v;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + (formula ? QStringLiteral("'") : QString()) + q + QLatin1Char('"');
}

QString CsvWriter::line(const QStringList& values)
{
    QStringList cells;
    cells.reserve(values.size());
    for (const QString& v : values)
        cells << cell(v);
    return cells.join(QLatin1Char(','));
}

QString CsvWriter::value(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return {};
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
        return QString::number(v.toDouble(), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
    return v.toString();
}
