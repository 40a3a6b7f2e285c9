/*
 * Registers both purchase entry windows by name with WindowRegistry. Each factory creates a new
 * window on every call.
 */
#include "entry/Registration.h"
#include "common/ui/WindowRegistry.h"
#include "entry/QD_saiach.h"
#include "entry/QD_saiach_h.h"

void register_entry_windows()
{
    auto& r = WindowRegistry::instance();
    r.add(QStringLiteral("QD_saiach"), [] { return new QD_saiach; });
    r.add(QStringLiteral("QD_saiach_h"), [] { return new QD_saiach_h; });
}
