/*
 * Opens documents named in a link file, builds the user messages for failed openings and writes
 * that link file. Also opens spreadsheets and starts programs from the program folder, all through
 * ui(). Each opener shows its own failure message and returns false.
 */
#include "common/ui/Modulread.h"
#include "common/core/AppError.h"
#include "common/core/Cp1252.h"
#include "common/core/Install.h"
#include "common/core/RunContext.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>

QString ext_fichier(const QString& path)
{
    // Takes the text after the last dot anywhere in the path: "a/b.txt" gives "txt", and a path
    // with no dot is returned whole.
    const int p = path.lastIndexOf(QLatin1Char('.'));
    return p < 0 ? path : path.mid(p + 1);
}

QString documentMessage(DocOutcome outcome)
{
    switch (outcome) {
    case DocOutcome::PathNotFound: return QStringLiteral("Le chemin du fichier à ouvrir est incorrect.");
    case DocOutcome::AccessDenied: return QStringLiteral("Accès au fichier refusé.");
    case DocOutcome::OutOfMemory: return QStringLiteral("Mémoire insuffisante.");
    case DocOutcome::SharingViolation: return QStringLiteral("Le fichier est déjà ouvert.");
    case DocOutcome::IncompleteAssociation: return QStringLiteral("Information d'association du fichier incomplète.");
    case DocOutcome::ExchangeTimeout: return QStringLiteral("Opération DDE dépassée.");
    case DocOutcome::ExchangeFailed: return QStringLiteral("Opération DDE echouée.");
    case DocOutcome::ExchangeBusy: return QStringLiteral("Opération DDE occupée.");
    case DocOutcome::LibraryNotFound: return QStringLiteral("Dynamic-link library non trouvé.");
    case DocOutcome::Opened:
    case DocOutcome::FileNotFound:
    case DocOutcome::NoAssociation:
    // These outcomes have no message, so the caller shows nothing for them.
    case DocOutcome::Other: break;
    }
    return {};
}

bool ouvre_document(const QString& linkFilePath, QWidget*)
{
    QFile f(linkFilePath);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // Only the first line counts; it is decoded from CP1252, the encoding writeLinkFile uses.
    QString line = cp1252::decode(f.readLine());
    f.close();
    while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    const QString document = line.trimmed();
    if (document.isEmpty())
        return false;

    // Compared without case, so "SETUP.EXE" also asks; any answer but Yes stops here.
    if (ext_fichier(document).compare(QLatin1String("exe"), Qt::CaseInsensitive) == 0 &&
        msgbox(QStringLiteral("ATTENTION, êtes-vous sûr de vouloir lancer ce programme exécutable ?"), Buttons::YesNo,
               Icon::Exclamation) != Answer::Yes)
        return false;

    // The wait cursor is removed before the opened program or the open-with dialog appears.
    ui().setWaitCursor(false);
    const DocOutcome outcome = ui().openDocument(document);
    if (outcome == DocOutcome::Opened)
        return true;
    if (outcome == DocOutcome::NoAssociation) {
        // Lets the user pick a program; the result is false even when that program starts.
        ui().openWith(document);
        return false;
    }
    const QString text = documentMessage(outcome);
    if (!text.isEmpty())
        msgbox(text, Buttons::Ok, Icon::Exclamation);
    return false;
}

// The file name is appended to the folder with no separator added.
QString linkFilePath() { return install::linkFileFolder() + QStringLiteral("atraiter.txt"); }

QString writeLinkFile(const QString& documentPath)
{
    const QString path = linkFilePath();
    if (!QFileInfo(path).absoluteDir().exists())
        throw AppError(76, QStringLiteral("Chemin d'accès introuvable"));
    QFile f(path);
    const QByteArray bytes = cp1252::encode(documentPath) + "\r\n";
    // Truncating leaves exactly the one CRLF-ended line that ouvre_document reads back; a failed
    // open, short write or flush throws.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size() || !f.flush())
        throw AppError(75, QStringLiteral("Erreur d'accès au chemin/fichier"));
    return path;
}

bool openSpreadsheet(const QString& csvPath)
{
    if (ui().openInSpreadsheet(csvPath))
        return true;
    ui().setWaitCursor(false);
    msgbox(QStringLiteral("Acces Excel impossible "));
    return false;
}

bool lance_programme(const QString& fileName)
{
    // The folder setting is trimmed before joining: " /opt/app " and "calc" give "/opt/app/calc".
    const QString program = ctx.chemin_prog.trimmed() + QLatin1Char('/') + fileName;
    if (ui().startProgram(program, {}))
        return true;
    // On failure the message tells a missing file apart from one that exists but would not start.
    if (!QFileInfo::exists(program))
        msgbox(QStringLiteral("Le programme ") + fileName + QStringLiteral(" est introuvable dans le dossier ") +
               ctx.chemin_prog.trimmed() + QStringLiteral("."));
    else
        msgbox(QStringLiteral("Impossible de lancer le programme ") + fileName + QStringLiteral("."));
    return false;
}
