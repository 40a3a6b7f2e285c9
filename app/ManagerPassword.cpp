/*
 * Reads and rewrites the manager-password file in the folder named by ctx.chemin_prog, as Latin-1
 * text. write goes through QSaveFile, so the old file stays in place unless the commit succeeds.
 */
#include "app/ManagerPassword.h"
#include "common/core/RunContext.h"
#include <QFile>
#include <QSaveFile>

namespace manager_password {
QString filePath() { return ctx.chemin_prog + QStringLiteral("/CODGES.QRI"); }

QString readFirstLine()
{
    QFile f(filePath());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(f.readLine()).trimmed();
}

bool write(const QString& line, QString* error)
{
    QSaveFile f(filePath());
    if (!f.open(QIODevice::WriteOnly) || f.write(line.toLatin1() + "\r\n") < 0 || !f.commit()) {
        if (error)
            *error = f.errorString();
        return false;
    }
    return true;
}
}
