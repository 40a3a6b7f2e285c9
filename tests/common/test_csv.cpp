/*
 * Checks the Windows-1252 encoder, the CSV cell and value rules, the bytes CsvWriter puts on disk,
 * and the spreadsheet launcher's two outcomes. Encoding tables are checked in both directions.
 * Cell tables pin quoting and formula escaping. The file test reads raw bytes back, so the code
 * page and CRLF endings are compared exactly. The launcher is driven through the scripted UI from
 * sui(), whose recorded spreadsheets, messages and wait-cursor flag show what reached the user.
 */
#include "common/core/AppError.h"
#include "common/core/Cp1252.h"
#include "common/core/CsvWriter.h"
#include "common/ui/Modulread.h"
#include "tests/support/ScriptedUi.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
QString u(const char* s) { return QString::fromUtf8(s); }

// Returns raw bytes rather than decoded text, so the exact encoding and line endings are what gets
// compared.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
}

TEST(Cp1252, DiffersFromLatin1WhereTheCodePageDoes)
{
    const struct {
        const char* text;
        QByteArray bytes;
    } cases[] = {
        {"€", "\x80"}, {"œuvre", "\x9cuvre"}, {"Œ", "\x8c"}, {"l’été", "l\x92\xe9t\xe9"},
        {"« ça »", "\xab \xe7\x61 \xbb"}, {"…–—", "\x85\x96\x97"}, {"Ÿ", "\x9f"}, {"abc", "abc"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cp1252::encode(u(c.text)), c.bytes) << c.text;
        EXPECT_EQ(cp1252::decode(c.bytes), u(c.text)) << c.text;
    }
    // Characters the code page lacks: one '?' each, a surrogate pair included.
    EXPECT_EQ(cp1252::encode(u("a\u0101b\U0001F600c\u4e2d")), QByteArray("a?b?c?"));
    // Bytes the code page leaves undefined survive a round trip.
    const QByteArray undefinedBytes("\x81\x8d\x8f\x90\x9d");
    EXPECT_EQ(cp1252::encode(cp1252::decode(undefinedBytes)), undefinedBytes);
}

TEST(CsvWriter, CellsAreQuotedOnlyWhenTheyMustBeAndFormulasStayText)
{
    const struct {
        const char* value;
        const char* cell;
    } cases[] = {
        {"DUPONT", "DUPONT"},
        {"", ""},
        {"BOIS, FERS ET METAUX", "\"BOIS, FERS ET METAUX\""},
        {"Le \"Grand\" Café", "\"Le \"\"Grand\"\" Café\""},
        {"ligne1\r\nligne2", "\"ligne1\r\nligne2\""},
        {"5,5", "\"5,5\""},
        {"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
        {"+33 1 23 45 67 89", "\"'+33 1 23 45 67 89\""},
        {"-cmd|' /C calc'!A0", "\"'-cmd|' /C calc'!A0\""},
        {"@SUM(A1)", "\"'@SUM(A1)\""},
        {"-12", "-12"},           // a plain number stays a number
        {"a=b", "a=b"},
    };
    // A cell is quoted when it holds a comma, a quote or a line break, and inner quotes are
    // doubled. A leading =, +, - or @ gets an apostrophe and quotes, but '-12' stays a number and
    // 'a=b' is untouched because only the first character counts.
    for (const auto& c : cases)
        EXPECT_EQ(CsvWriter::cell(u(c.value)), u(c.cell)) << c.value;

    EXPECT_EQ(CsvWriter::value(QVariant()), QString());
    // Doubles are written with a comma and without '.0', so 12.0 gives '12'; text keeps its
    // leading zeros.
    EXPECT_EQ(CsvWriter::value(QVariant(5.5)), u("5,5"));
    EXPECT_EQ(CsvWriter::value(QVariant(12.0)), u("12"));
    EXPECT_EQ(CsvWriter::value(QVariant(u("000123"))), u("000123"));
}

TEST(CsvWriter, FileBytesAreWindows1252WithCrLfLines)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u("Fournis_20240115.csv"));
    {
        CsvWriter w(path);
        w.header(u("Code,Nom,Ville"));
        w.row({u("000001"), u("BOIS, FERS ET MÉTAUX"), u("Orléans")});
        w.row({u("000002"), QString(), QString()});
    }
    // The header goes out verbatim, each row is joined with commas and every line ends in CRLF.
    // Accented letters appear as single code-page bytes, and empty cells leave nothing between the
    // commas.
    EXPECT_EQ(bytesOf(path), QByteArray("Code,Nom,Ville\r\n"
                                        "000001,\"BOIS, FERS ET M\xc9TAUX\",Orl\xe9\x61ns\r\n"
                                        "000002,,\r\n"));

    // Writing again replaces the file.
    {
        CsvWriter w(path);
        w.header(u("Code"));
    }
    EXPECT_EQ(bytesOf(path), QByteArray("Code\r\n"));

    try {
        // A missing folder makes the constructor throw AppError 76, so FAIL is reached only if the
        // file opens.
        CsvWriter w(dir.filePath(u("absent/x.csv")));
        FAIL();
    } catch (const AppError& e) {
        EXPECT_EQ(e.number(), 76);
    }
}

TEST(CsvWriter, SpreadsheetOpensTheFileOrSaysItCannot)
{
    EXPECT_TRUE(openSpreadsheet(u("/data/Client_20240115.csv")));
    EXPECT_EQ(sui().spreadsheets, QStringList{u("/data/Client_20240115.csv")});
    EXPECT_TRUE(sui().messages.empty());

    sui().spreadsheetStarts = false;
    sui().waitCursor = true;
    // When the spreadsheet cannot start, the call returns false, shows one Ok message with its
    // trailing space, and clears the wait cursor.
    EXPECT_FALSE(openSpreadsheet(u("/data/Client_20240115.csv")));
    ASSERT_EQ(sui().messages.size(), 1u);
    EXPECT_EQ(sui().messages[0].text, u("Acces Excel impossible "));
    EXPECT_EQ(sui().messages[0].buttons, Buttons::Ok);
    EXPECT_FALSE(sui().waitCursor);
}
