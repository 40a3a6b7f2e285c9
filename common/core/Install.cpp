/*
 * Reads and writes the installation settings in the INI file and derives the working folders from
 * them. Each read or write opens the file anew at ctx.chemin_prog, so that field must be filled
 * before any setting is asked for. Folder settings left empty fall back to folders under the
 * user's home.
 */
#include "common/core/Install.h"
#include "common/core/RunContext.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTextStream>

namespace install {
namespace {
// Example: home("local") gives "<home>/talvero_gestion/local/", and an empty sub gives
// "<home>/talvero_gestion/".
QString home(const QString& sub) { return folderPath(QDir::homePath() + QStringLiteral("/talvero_gestion/") + sub); }

// A folder setting left empty takes its default.
QString folderSetting(const QString& key, const QString& fallback)
{
    const QString v = value(key);
    return folderPath(v.isEmpty() ? fallback : v);
}
}

QString folderPath(QString folder)
{
    // Example: "D:/compta" becomes "D:/compta/", while a path that already ends in "/" comes back
    // unchanged, so a second call adds nothing.
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

namespace {
QString g_programFolder;
}

QString programFolder()
{
    // An empty override counts as no override.
    return g_programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : g_programFolder;
}

void setProgramFolder(const QString& folder) { g_programFolder = folder; }

// Built from ctx.chemin_prog and not from programFolder(), so the override changes only
// programFolder().
QString iniPath() { return ctx.chemin_prog + QStringLiteral("/talvero.ini"); }

QString value(const QString& key, const QString& fallback)
{
    QSettings s(iniPath(), QSettings::IniFormat);
    return s.value(key, fallback).toString();
}

void setValue(const QString& key, const QString& v)
{
    QSettings s(iniPath(), QSettings::IniFormat);
    s.setValue(key, v);
    // sync() writes the file at once, so a value() call that follows reads the new value.
    s.sync();
}

QString servicePasswordHash() { return value(QStringLiteral("securite/service")); }
QString defaultManagerPasswordHash() { return value(QStringLiteral("securite/gestionnaire")); }
QString localLedgerFolder() { return folderSetting(QStringLiteral("dossiers/local"), home(QStringLiteral("local"))); }
QString scratchFolder() { return folderSetting(QStringLiteral("dossiers/travail"), home(QString())); }
QString linkFileFolder() { return folderSetting(QStringLiteral("dossiers/liens"), home(QString())); }

QString siteNumber(QChar site)
{
    // The letter is lower-cased, so 'B' reads qz/site_b.
    return value(QStringLiteral("qz/site_") + site.toLower());
}

QString programName(const QString& key, const QString& fallback)
{
    return value(QStringLiteral("programmes/") + key, fallback);
}

std::optional<QString> pathFileLine(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    // An empty file still opens and gives an empty text, not nothing.
    return QTextStream(&f).readLine().trimmed();
}
}
