/*
 * Registers the three ledger windows by name with the window registry, each with a factory that
 * makes a new window.
 */
#include "ledger/Registration.h"
#include "common/ui/WindowRegistry.h"
#include "ledger/QD_anal.h"
#include "ledger/QD_parjrx.h"
#include "ledger/QD_plan.h"

void register_ledger_windows()
{
    auto& r = WindowRegistry::instance();
    r.add(QStringLiteral("QD_plan"), [] { return new QD_plan; });
    r.add(QStringLiteral("QD_parjrx"), [] { return new QD_parjrx; });
    r.add(QStringLiteral("QD_anal"), [] { return new QD_anal; });
}
