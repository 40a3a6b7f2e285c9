/*
 * Maps axis 1 to 6 to its code, writing an empty one as "000".
 */
#include "entry/EntryLine.h"

QString EntryLine::analyticCode(int axis) const
{
    const QString& c = analytic[size_t(axis - 1)];
    return c.isEmpty() ? QStringLiteral("000") : c;
}
