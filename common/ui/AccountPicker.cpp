/*
 * Holds the single outstanding account request in file-level state: the waiting window, its
 * callback and a pending flag. request sets this state and finish consumes it once.
 */
#include "common/ui/AccountPicker.h"
#include "common/core/RunContext.h"
#include "common/ui/Form.h"
#include "common/ui/WindowRegistry.h"
#include <QPointer>

namespace account_picker {
namespace {
// Becomes null if the waiting window is destroyed; finish then neither shows it nor runs the
// callback.
QPointer<Form> g_caller;
std::function<void(const QString&)> g_done;
bool g_pending = false;
}

void request(Form* caller, const QString& requested, std::function<void(const QString&)> done)
{
    // Another window still waiting gets its answer (none) first, so that it
    // is not left hidden.
    if (g_pending && g_caller != caller)
        finish(QString());
    g_caller = caller;
    g_done = std::move(done);
    g_pending = true;
    ctx.cpt_demande = requested;
    ctx.mode_ajout_cpt = !requested.isEmpty();
    if (caller)
        caller->hide();
    // If QD_plan cannot be opened, the request is answered at once with no account, showing the
    // caller again.
    if (!WindowRegistry::instance().open(QStringLiteral("QD_plan")))
        finish(QString());
}

void finish(const QString& account)
{
    if (!g_pending)
        return;
    // State is cleared before the callback runs, so the callback may start a new request.
    g_pending = false;
    ctx.cpt_demande = account;
    QPointer<Form> caller = g_caller;
    auto done = std::move(g_done);
    g_caller = nullptr;
    g_done = nullptr;
    if (caller) {
        caller->show();
        caller->raise();
        if (done)
            done(account);
    }
}

bool pending() { return g_pending; }

Form* caller() { return g_caller.data(); }
}
