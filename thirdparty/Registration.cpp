/*
 * Registers QD_cltges and QD_fouges with the window registry under their own class names.
 */
#include "thirdparty/Registration.h"
#include "common/ui/WindowRegistry.h"
#include "thirdparty/QD_cltges.h"
#include "thirdparty/QD_fouges.h"

void register_thirdparty_windows()
{
    WindowRegistry& r = WindowRegistry::instance();
    // Each call of the lambda builds a new window.
    r.add(QStringLiteral("QD_cltges"), [] { return new QD_cltges; });
    r.add(QStringLiteral("QD_fouges"), [] { return new QD_fouges; });
}
