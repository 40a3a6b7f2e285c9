/*
 * Builds the two purchase entry setups: the defaults, and a copy that writes to histcompta.mdb and
 * accepts only dates before the period start.
 */
#include "entry/EntryConfig.h"

EntryConfig EntryConfig::purchases()
{
    return EntryConfig();
}

EntryConfig EntryConfig::purchasesClosedMonths()
{
    EntryConfig c;
    c.entryFile = QStringLiteral("histcompta.mdb");
    c.dateRule = DateRule::BeforePeriodStart;
    return c;
}
