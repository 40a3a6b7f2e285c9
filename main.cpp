// Builds the application and shows the main window, which finds the company.
#include "app/QD_compta.h"
#include "common/ui/DesktopUi.h"
#include "windows.h"
#include <QApplication>
#include <QDir>
#include <QLockFile>
#include <cstdio>

int main(int argc, char** argv)
{
    const bool headless = qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
                          qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (headless) {
        std::fprintf(stderr, "Talvero Comptabilité a besoin d'un écran : aucun affichage graphique n'est "
                             "disponible (variable DISPLAY vide).\n");
        return 1;
    }
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Talvero_Compta"));

    // Another copy of the program running on this workstation holds the lock.
    QLockFile lock(QDir::temp().filePath(QStringLiteral("talvero_compta.lock")));
    lock.setStaleLockTime(0);
    const bool otherInstance = !lock.tryLock(0);
    setUi(std::make_unique<DesktopUi>(otherInstance));

    register_all_windows();
    QD_compta main;
    main.show();
    main.load();
    return app.exec();
}
