// Writes the reference folder, the demo company and the path file CHEMIN.QF
// naming the demo folder, into the program folder given.
#include "common/db/DbError.h"
#include "schema/Schema.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: talvero_mkdata PROGRAM_FOLDER\n");
        return 2;
    }
    // The path is made absolute so CHEMIN.QF holds a full path.
    const QString prog = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const QString ref = prog + QStringLiteral("/donnees/REFERENCE/");
    const QString demo = prog + QStringLiteral("/donnees/DEMO/");
    try {
        // Both folders are deleted and rebuilt on every run, so any data in them is lost.
        QDir(ref).removeRecursively();
        QDir(demo).removeRecursively();
        schema::createFolder(ref);
        schema::createFolder(demo);
        schema::loadDemo(demo);
    } catch (const DbError& e) {
        std::fprintf(stderr, "talvero_mkdata: %s (%d)\n", qPrintable(e.text()), e.number());
        return 1;
    }
    QFile path(prog + QStringLiteral("/CHEMIN.QF"));
    if (!path.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    // The demo path ends with a slash and is followed by a CRLF line ending.
    QTextStream(&path) << demo << "\r\n";
    return 0;
}
