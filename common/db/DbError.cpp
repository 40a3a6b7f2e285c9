/*
 * Each DbError records its number as the engine's last error, which stays until clearErrors() sets
 * it back to 0.
 */
#include "common/db/DbError.h"

DbError::DbError(int number, const QString& text)
    : AppError(number, text)
{
    dbengine::setLastError(number);
}

namespace dbengine {
namespace {
int g_last = 0;
}
int lastErrorNumber() { return g_last; }
void setLastError(int number) { g_last = number; }
void clearErrors() { g_last = 0; }
}
