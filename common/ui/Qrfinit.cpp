/*
 * Sets a window's title, centres it on its screen and applies its window state, and shows the
 * shared error box through the `ui()` services and `msgbox`. The error box compares its number
 * with the data engine's last error number.
 */
#include "common/ui/Qrfinit.h"
#include "common/db/DbError.h"
#include "common/core/AppError.h"
#include "common/ui/Services.h"
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void centre_fenetre(QWidget* w, const QString& caption, int state)
{
    w->setWindowTitle(caption);
    // The primary screen is used when the widget reports none; with neither, the window keeps its
    // position. Example: an available area of 1920×1040 at (0,0) and an 800×600 window move it to
    // (560,220).
    if (const QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen()) {
        const QRect r = s->availableGeometry();
        w->move(r.x() + (r.width() - w->width()) / 2, r.y() + (r.height() - w->height()) / 2);
    }
    // Any state other than 1 or 2 gives the normal state.
    switch (state) {
    case 1: w->setWindowState(Qt::WindowMinimized); break;
    case 2: w->setWindowState(Qt::WindowMaximized); break;
    default: w->setWindowState(Qt::WindowNoState); break;
    }
}

void aff_erreur(int number, const QString& description)
{
    // The wait cursor is taken down first so the box is not shown under the hourglass.
    ui().setWaitCursor(false);
    QString text = QStringLiteral("L'erreur suivante s'est produite:\r\n\r\n") + description +
                   QStringLiteral("\r\nNuméro d'erreur: ") + QString::number(number);
    ui().beep();
    // A zero engine number never matches, so an error numbered 0 always gets the OK box.
    if (dbengine::lastErrorNumber() != 0 && dbengine::lastErrorNumber() == number) {
        text += QStringLiteral("\r\n\r\nAfficher la liste des erreurs d'accès aux données?");
        msgbox(text, Buttons::YesNo, Icon::Question);
    } else {
        msgbox(text, Buttons::Ok, Icon::None);
    }
}

void aff_erreur(const AppError& e) { aff_erreur(e.number(), e.text()); }
