#pragma once
#include <QString>
#include <QStringList>

class Database;

// The reference databases, made from the SQL files of this folder.
namespace schema {
QStringList databaseFiles();                        // "compta.mdb", "talvero.mdb", ...
void createDatabase(const QString& folder, const QString& file);  // a new file from its SQL
// A database of the program folder, such as the company list "societe.mdb".
void createProgramDatabase(const QString& folder, const QString& file);
void createFolder(const QString& folder);           // every reference database
void loadDemo(const QString& folder);               // the demo company's rows
void runScript(const Database& db, const QString& sql);
QString sqlText(const QString& resource);           // e.g. "compta.sql", "demo/compta.sql"
}
