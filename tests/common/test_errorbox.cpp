/*
 * Checks aff_erreur, the error box, and centre_fenetre through the scripted UI. The box text is a
 * fixed header, the description and the error number. It gains a data-access question with Yes/No
 * buttons only when the engine's last recorded error matches that number. Each call beeps once,
 * drops the wait cursor and leaves the engine's error list alone. The window tests compute the
 * expected centre from the primary screen's available area.
 */
#include "common/core/AppError.h"
#include "common/db/DbError.h"
#include "common/ui/Qrfinit.h"
#include "tests/support/ScriptedUi.h"
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

namespace {
QString u(const char* s) { return QString::fromUtf8(s); }
}

TEST(ErrorBox, OkAloneUnlessTheEngineFirstErrorHasTheSameNumber)
{
    const struct {
        int engine;   // the engine's last error, 0 for none
        int number;
        bool question;
    } cases[] = {
        {0, 94, false}, {0, 0, false}, {3024, 94, false}, {3021, 3021, true}, {3044, 3044, true},
    };
    for (const auto& c : cases) {
        sui().messages.clear();
        sui().beeps = 0;
        sui().waitCursor = true;
        // The engine's last error is set for each row so its match with the shown number can be
        // tested. A 0 against a 0 shows no question, so zero never counts as a match.
        dbengine::setLastError(c.engine);
        const QString head = u("L'erreur suivante s'est produite:\r\n\r\nUtilisation incorrecte de Null\r\nNuméro d'erreur: ") +
                             QString::number(c.number);
        // Queues the answer the scripted UI gives back for the box.
        sui().answers.push_back(c.question ? Answer::No : Answer::Ok);
        aff_erreur(c.number, u("Utilisation incorrecte de Null"));
        ASSERT_EQ(sui().messages.size(), 1u);
        const auto& m = sui().messages[0];
        EXPECT_EQ(m.title, u("Talvero_Compta"));
        if (c.question) {
            EXPECT_EQ(m.text, head + u("\r\n\r\nAfficher la liste des erreurs d'accès aux données?"));
            EXPECT_EQ(m.buttons, Buttons::YesNo);
            EXPECT_EQ(m.icon, Icon::Question);
        } else {
            EXPECT_EQ(m.text, head);
            EXPECT_EQ(m.buttons, Buttons::Ok);
            EXPECT_EQ(m.icon, Icon::None);
        }
        EXPECT_EQ(sui().beeps, 1);
        EXPECT_FALSE(sui().waitCursor);
        // The box neither clears nor changes the engine's list.
        EXPECT_EQ(dbengine::lastErrorNumber(), c.engine);
    }
}

TEST(ErrorBox, DatabaseErrorAsksTheQuestionAndALaterOtherErrorDoesNot)
{
    try {
        throw DbError(3021, u("Aucun enregistrement en cours."));
    } catch (const AppError& e) {
        // The thrown DbError gets the question. The AppError 13 that follows gets Ok alone,
        // because its number differs.
        aff_erreur(e);
    }
    try {
        throw AppError(13, u("Type incompatible"));
    } catch (const AppError& e) {
        aff_erreur(e);
    }
    ASSERT_EQ(sui().messages.size(), 2u);
    EXPECT_EQ(sui().messages[0].text, u("L'erreur suivante s'est produite:\r\n\r\nAucun enregistrement en cours.\r\n"
                                       "Numéro d'erreur: 3021\r\n\r\nAfficher la liste des erreurs d'accès aux données?"));
    EXPECT_EQ(sui().messages[0].buttons, Buttons::YesNo);
    EXPECT_EQ(sui().messages[1].text,
              u("L'erreur suivante s'est produite:\r\n\r\nType incompatible\r\nNuméro d'erreur: 13"));
    EXPECT_EQ(sui().messages[1].buttons, Buttons::Ok);
}

TEST(CentreFenetre, CaptionCentreAndState)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        int w, h;
    } sizes[] = {{300, 200}, {screen.width() + 200, screen.height() + 100}};   // larger: negative position
    for (const auto& s : sizes) {
        QWidget w;
        w.resize(s.w, s.h);
        centre_fenetre(&w, u("Talvero Comptabilité - SARL TEST"), 0);
        EXPECT_EQ(w.windowTitle(), u("Talvero Comptabilité - SARL TEST"));
        // The expected position uses integer division of the free space; a window larger than the
        // screen gets a negative offset.
        EXPECT_EQ(w.pos(), QPoint(screen.x() + (screen.width() - s.w) / 2, screen.y() + (screen.height() - s.h) / 2));
        EXPECT_EQ(w.windowState(), Qt::WindowNoState);
    }
    QWidget w;
    // The third argument picks the state: 2 maximised, 1 minimised, 0 normal.
    centre_fenetre(&w, u("x"), 2);
    EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
    centre_fenetre(&w, u("x"), 1);
    EXPECT_TRUE(w.windowState() & Qt::WindowMinimized);
    centre_fenetre(&w, u("x"), 0);
    EXPECT_EQ(w.windowState(), Qt::WindowNoState);
}
