#pragma once
#include <QString>
#include <optional>

// Settings of the installation, in talvero.ini of the program folder. Secrets
// are stored as password hashes; none has a value written in the code.
namespace install {
// The folder of the program file; tests point it at their own folder.
QString programFolder();
void setProgramFolder(const QString& folder);

QString iniPath();                    // chemin_prog + "/talvero.ini"
QString value(const QString& key, const QString& fallback = {});
void setValue(const QString& key, const QString& value);

QString servicePasswordHash();        // securite/service
QString defaultManagerPasswordHash(); // securite/gestionnaire
QString localLedgerFolder();          // dossiers/local, ends with "/"
QString scratchFolder();              // dossiers/travail (tricpt.mdb), ends with "/"
QString linkFileFolder();             // dossiers/liens (atraiter.txt), ends with "/"
QString siteNumber(QChar site);       // qz/site_a, qz/site_b, qz/site_c
QString programName(const QString& key, const QString& fallback);  // programmes/<key>

// The first line, trimmed, of a path file (CHEMIN.QF, CHEMIN.CU, CHEMINKX.QF:
// one folder name); nothing when the file cannot be opened.
std::optional<QString> pathFileLine(const QString& path);
// A folder with its trailing "/" (an empty text stays empty).
QString folderPath(QString folder);
}
