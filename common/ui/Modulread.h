#pragma once
#include "common/ui/Services.h"
#include <QString>

class QWidget;

// The text after the last "." of a path: the whole path without one, "" when it ends with ".".
QString ext_fichier(const QString& path);

// The French message of an opener outcome; "" for the outcomes that show none
// (opened, file not found, no association, any other).
QString documentMessage(DocOutcome outcome);

// Opens the document named by the first line (trimmed) of the link file with
// its associated program. An "exe" document is confirmed first; failures are
// told in French (OK, exclamation icon); a file type with no program gets the
// open-with choice. A missing, empty or unreadable link file opens nothing and
// shows nothing. True when the document was opened.
bool ouvre_document(const QString& linkFilePath, QWidget* owner);

// The link file atraiter.txt of the installation's link-file folder.
QString linkFilePath();
// Creates or replaces the link file with one line, the document path (CR LF,
// Windows-1252); returns its path. AppError 76 when the folder is missing, 75
// when the file cannot be written.
QString writeLinkFile(const QString& documentPath);

// Opens a CSV file just written in the spreadsheet program; when it cannot be
// started, "Acces Excel impossible " (OK) and false.
bool openSpreadsheet(const QString& csvPath);

// Starts a sibling program of the program folder (ctx.chemin_prog + "/" + name).
// A missing or unstartable program is told in a message naming it; the program goes on.
bool lance_programme(const QString& fileName);
