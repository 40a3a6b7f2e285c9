// Sets an access code of the installation: writes its hash into talvero.ini of
// the program folder. The code is read from the standard input, never from the
// command line.
//   talvero_motdepasse PROGRAM_FOLDER service       the service password (upper case)
//   talvero_motdepasse PROGRAM_FOLDER gestionnaire  the default manager password
#include "common/core/Install.h"
#include "common/core/Passwords.h"
#include "common/core/RunContext.h"
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString kind = argc == 3 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (kind != QLatin1String("service") && kind != QLatin1String("gestionnaire")) {
        std::fprintf(stderr, "usage: talvero_motdepasse DOSSIER_PROGRAMME service|gestionnaire < mot_de_passe\n");
        return 2;
    }
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    if (!QDir(folder).exists()) {
        std::fprintf(stderr, "talvero_motdepasse: dossier introuvable : %s\n", qPrintable(folder));
        return 1;
    }
    QTextStream in(stdin);
    QString code = in.readLine().trimmed();
    // The service password is compared in upper case.
    if (kind == QLatin1String("service"))
        code = code.toUpper();
    if (code.isEmpty()) {
        std::fprintf(stderr, "talvero_motdepasse: mot de passe vide\n");
        return 1;
    }
    ctx.chemin_prog = folder;
    install::setValue(kind == QLatin1String("service") ? QStringLiteral("securite/service")
                                                       : QStringLiteral("securite/gestionnaire"),
                      passwords::hash(code));
    std::printf("%s : mot de passe enregistré dans %s\n", qPrintable(kind), qPrintable(install::iniPath()));
    return 0;
}
