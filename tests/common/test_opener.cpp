/*
 * Checks the document opener and its helpers: ext_fichier, ouvre_document, writeLinkFile with
 * linkFilePath, and lance_programme. A link file holds one document path as a CRLF line in
 * Windows-1252. ouvre_document reads its first line, trims it, asks before executables, hands the
 * path to the scripted UI and turns the reported DocOutcome into a message. The scripted UI from
 * sui() supplies outcomes, queued answers and start results, and records messages, opened
 * documents, open-with requests, started programs and the wait-cursor flag. The link folder comes
 * from the install setting dossiers/liens.
 */
#include "common/core/AppError.h"
#include "common/core/Install.h"
#include "common/core/RunContext.h"
#include "common/ui/Modulread.h"
#include "tests/support/Company.h"
#include "tests/support/ScriptedUi.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
QString u(const char* s) { return QString::fromUtf8(s); }

// Returns the path so a link file can be written byte for byte and named in one expression.
QString writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

// Exact confirmation text shown before an .exe is launched.
const QString kExeQuestion = QString::fromUtf8("ATTENTION, êtes-vous sûr de vouloir lancer ce programme exécutable ?");
}

TEST(Opener, ExtensionIsTheTextAfterTheLastDot)
{
    const struct {
        const char* path;
        const char* ext;
    } cases[] = {
        {"/docs/lettre", "/docs/lettre"},
        {"/docs/rapport.2016.doc", "doc"},
        {"/docs/x.", ""},
        {"setup.EXE", "EXE"},
        {"/docs.v2/lettre", "v2/lettre"},
    };
    // Without a dot the whole path comes back, and a trailing dot gives an empty extension. Case
    // is kept, and a dot in a folder name counts when the file name has none.
    for (const auto& c : cases)
        EXPECT_EQ(ext_fichier(u(c.path)), u(c.ext)) << c.path;
}

TEST(Opener, EachOutcomeShowsItsMessage)
{
    QTemporaryDir dir;
    const QString link = writeFile(dir.filePath(u("atraiter.txt")), "/docs/a.pdf\r\n");
    const struct {
        DocOutcome outcome;
        const char* message;   // "" for none
        bool opened;
    } cases[] = {
        {DocOutcome::Opened, "", true},
        {DocOutcome::FileNotFound, "", false},
        {DocOutcome::PathNotFound, "Le chemin du fichier à ouvrir est incorrect.", false},
        {DocOutcome::AccessDenied, "Accès au fichier refusé.", false},
        {DocOutcome::OutOfMemory, "Mémoire insuffisante.", false},
        {DocOutcome::SharingViolation, "Le fichier est déjà ouvert.", false},
        {DocOutcome::IncompleteAssociation, "Information d'association du fichier incomplète.", false},
        {DocOutcome::ExchangeTimeout, "Opération DDE dépassée.", false},
        {DocOutcome::ExchangeFailed, "Opération DDE echouée.", false},
        {DocOutcome::ExchangeBusy, "Opération DDE occupée.", false},
        {DocOutcome::LibraryNotFound, "Dynamic-link library non trouvé.", false},
        {DocOutcome::Other, "", false},
    };
    // Every outcome first hands the document over, so the recorded list reaches 12 even for
    // failures. FileNotFound and Other stay silent, and the rest show an exclamation box.
    for (const auto& c : cases) {
        sui().messages.clear();
        sui().documentOutcome = c.outcome;
        sui().waitCursor = true;
        EXPECT_EQ(ouvre_document(link, nullptr), c.opened) << c.message;
        EXPECT_FALSE(sui().waitCursor);   // the arrow before the document is handed over
        if (*c.message) {
            ASSERT_EQ(sui().messages.size(), 1u) << c.message;
            EXPECT_EQ(sui().messages[0].text, u(c.message));
            EXPECT_EQ(sui().messages[0].buttons, Buttons::Ok);
            EXPECT_EQ(sui().messages[0].icon, Icon::Exclamation);
            EXPECT_EQ(sui().messages[0].title, u("Talvero_Compta"));
        } else {
            EXPECT_TRUE(sui().messages.empty()) << int(c.outcome);
        }
    }
    EXPECT_EQ(sui().documentsOpened.size(), 12);
    EXPECT_TRUE(sui().openedWith.isEmpty());
}

TEST(Opener, FileTypeWithoutProgramOffersOpenWith)
{
    QTemporaryDir dir;
    const QString link = writeFile(dir.filePath(u("atraiter.txt")), "/docs/plan.xyz\r\n");
    // NoAssociation offers the open-with choice instead of a message, and the call returns false.
    sui().documentOutcome = DocOutcome::NoAssociation;
    EXPECT_FALSE(ouvre_document(link, nullptr));
    EXPECT_EQ(sui().openedWith, QStringList{u("/docs/plan.xyz")});
    EXPECT_TRUE(sui().messages.empty());
}

TEST(Opener, LinkLineIsTrimmedAndReadInTheWesternCodePage)
{
    QTemporaryDir dir;
    // "  /docs/2016/contrat été.pdf  " in Windows-1252, then a second line that is not read.
    const QString link = writeFile(dir.filePath(u("atraiter.txt")),
                                   QByteArray("  /docs/2016/contrat \xe9t\xe9.pdf  \r\n/other.pdf\r\n"));
    // Only the first line is used, trimmed of its spaces and decoded from the code page.
    EXPECT_TRUE(ouvre_document(link, nullptr));
    EXPECT_EQ(sui().documentsOpened, QStringList{u("/docs/2016/contrat été.pdf")});
}

TEST(Opener, ExecutablesAreConfirmedFirst)
{
    QTemporaryDir dir;
    const struct {
        const char* document;
        bool asks;
        Answer answer;
        bool opens;
    } cases[] = {
        {"/docs/setup.exe", true, Answer::No, false},
        {"/docs/SETUP.EXE", true, Answer::No, false},
        {"/docs/Setup.Exe", true, Answer::Yes, true},
        {"/docs/setup.com", false, Answer::Ok, true},
    };
    // The .exe check ignores case, and .com is not asked about. Answering No returns false before
    // anything is handed over.
    for (const auto& c : cases) {
        sui().messages.clear();
        sui().documentsOpened.clear();
        sui().waitCursor = true;
        if (c.asks)
            sui().answers.push_back(c.answer);
        const QString link = writeFile(dir.filePath(u("atraiter.txt")), QByteArray(c.document) + "\r\n");
        EXPECT_EQ(ouvre_document(link, nullptr), c.opens) << c.document;
        if (c.asks) {
            ASSERT_EQ(sui().messages.size(), 1u) << c.document;
            EXPECT_EQ(sui().messages[0].text, kExeQuestion);
            EXPECT_EQ(sui().messages[0].buttons, Buttons::YesNo);
            EXPECT_EQ(sui().messages[0].icon, Icon::Exclamation);
        } else {
            EXPECT_TRUE(sui().messages.empty()) << c.document;
        }
        EXPECT_EQ(sui().documentsOpened.size(), c.opens ? 1 : 0) << c.document;
        // Refusing leaves the pointer as the caller set it.
        EXPECT_EQ(sui().waitCursor, !c.opens) << c.document;
    }
}

TEST(Opener, MissingOrEmptyLinkFileOpensNothingSilently)
{
    QTemporaryDir dir;
    const QString empty = writeFile(dir.filePath(u("vide.txt")), "");
    const QString blank = writeFile(dir.filePath(u("blanc.txt")), "   \r\n");
    // An absent, empty or blank link file returns false, shows no message and leaves the wait
    // cursor on.
    for (const QString& link : {dir.filePath(u("absent.txt")), empty, blank}) {
        sui().waitCursor = true;
        EXPECT_FALSE(ouvre_document(link, nullptr)) << link.toStdString();
        EXPECT_TRUE(sui().waitCursor);
    }
    EXPECT_TRUE(sui().messages.empty());
    EXPECT_TRUE(sui().documentsOpened.isEmpty());
}

TEST(Opener, LinkFileIsOneCrLfLineInTheLinkFolderAndIsReplaced)
{
    Company c;
    c.enter();
    QTemporaryDir links;
    install::setValue(u("dossiers/liens"), links.path());
    // The file goes to atraiter.txt in the configured link folder, and linkFilePath reports the
    // same path.
    const QString path = writeLinkFile(u("/docs/CLIENT1/2016/a€.doc"));
    EXPECT_EQ(path, links.path() + u("/atraiter.txt"));
    EXPECT_EQ(linkFilePath(), path);
    // A second write replaces the first instead of appending.
    writeLinkFile(u("/docs/b.pdf"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("/docs/b.pdf\r\n"));
    f.close();

    writeLinkFile(u("/docs/a\u20ac.doc"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The euro sign is stored as one code-page byte and reads back intact through ouvre_document.
    EXPECT_EQ(f.readAll(), QByteArray("/docs/a\x80.doc\r\n"));
    f.close();
    EXPECT_TRUE(ouvre_document(path, nullptr));
    EXPECT_EQ(sui().documentsOpened.last(), u("/docs/a€.doc"));

    install::setValue(u("dossiers/liens"), links.path() + u("/absent"));
    // A link folder that does not exist makes writeLinkFile throw AppError 76.
    try {
        writeLinkFile(u("/docs/b.pdf"));
        FAIL();
    } catch (const AppError& e) {
        EXPECT_EQ(e.number(), 76);
    }
}

TEST(Opener, SiblingProgramStartsFromTheProgramFolderOrIsReported)
{
    QTemporaryDir prog;
    ctx.chemin_prog = prog.path();
    writeFile(prog.filePath(u("TALVERO_GESTION.EXE")), "x");
    // The program is looked up as ctx.chemin_prog, then '/', then the name, and is started through
    // the scripted UI.
    EXPECT_TRUE(lance_programme(u("TALVERO_GESTION.EXE")));
    EXPECT_EQ(sui().programs, QStringList{prog.path() + u("/TALVERO_GESTION.EXE")});
    EXPECT_TRUE(sui().messages.empty());

    sui().programStarts = false;
    EXPECT_FALSE(lance_programme(u("TALVERO_GESTION.EXE")));
    // Two distinct messages: one for a program that exists but fails to start, one for a program
    // missing from the folder. Neither makes the application quit.
    EXPECT_FALSE(lance_programme(u("DODEZUVI.EXE")));
    EXPECT_EQ(sui().texts(),
              QStringList({u("Impossible de lancer le programme TALVERO_GESTION.EXE."),
                           u("Le programme DODEZUVI.EXE est introuvable dans le dossier ") + prog.path() + u(".")}));
    EXPECT_EQ(sui().quits, 0);
}
