#pragma once
#include <QString>

// The manager-password file CODGES.QRI of the program folder: its first line
// holds the hash of the manager password.
namespace manager_password {
QString filePath();      // chemin_prog + "/CODGES.QRI"
// The first line, trimmed; empty when the file is empty or cannot be read.
QString readFirstLine();
// Replaces the whole file with one line; false when it cannot be written.
bool write(const QString& line, QString* error);
}
