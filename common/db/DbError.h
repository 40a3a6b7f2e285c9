#pragma once
#include "common/core/AppError.h"
#include <QString>

// The error numbers the windows branch on, as the system knows them.
namespace dberr {
constexpr int FileNotFound53 = 53;       // plain file missing
constexpr int NoCurrentRow = 3021;
constexpr int DuplicateKey = 3022;
constexpr int FileNotFound = 3024;       // database file missing
constexpr int PathNotValid = 3044;       // folder missing
constexpr int TableNotFound = 3078;
constexpr int UpdateWithoutEdit = 3020;
constexpr int ItemNotFound = 3265;       // field name not in the recordset
constexpr int Locked = 3260;
constexpr int ReadOnly = 3027;
constexpr int Generic = 3000;
}

// A database failure with the number and text the common error box shows.
class DbError : public AppError {
public:
    DbError(int number, const QString& text);
};

// The engine's list of errors of the last failed data-access operation: the
// common error box asks about it only when its first number is the one shown.
namespace dbengine {
int lastErrorNumber();          // 0 when no data-access operation failed
void setLastError(int number);
void clearErrors();
}
