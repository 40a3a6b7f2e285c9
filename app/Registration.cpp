/*
 * Maps each window name to a factory lambda in the window registry, so that a later open by name,
 * as hcmodcs1 does with "hcmodcs2", builds a new window of that type from its lambda.
 */
#include "app/Registration.h"
#include "app/QD_menuhisto.h"
#include "app/QD_menulocal.h"
#include "app/QD_newdossier.h"
#include "app/QD_preference.h"
#include "app/hcmodcs1.h"
#include "app/hcmodcs2.h"
#include "common/ui/WindowRegistry.h"

void register_app_windows()
{
    auto& r = WindowRegistry::instance();
    r.add(QStringLiteral("QD_menuhisto"), [] { return new QD_menuhisto; });
    r.add(QStringLiteral("QD_menulocal"), [] { return new QD_menulocal; });
    r.add(QStringLiteral("QD_newdossier"), [] { return new QD_newdossier; });
    r.add(QStringLiteral("QD_preference"), [] { return new QD_preference; });
    r.add(QStringLiteral("hcmodcs1"), [] { return new hcmodcs1; });
    r.add(QStringLiteral("hcmodcs2"), [] { return new hcmodcs2; });
}
