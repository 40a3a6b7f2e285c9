#pragma once
#include <QString>
#include <functional>

class Form;

// The hand-over between an entry window and the chart-of-accounts window
// (QD_plan) when an account has to be created or picked.
//
// The entry window calls request(): the requested number goes to
// ctx.cpt_demande ("000000000" when the account box held the creation item,
// empty for the list mode), ctx.mode_ajout_cpt is set when a number was
// requested, the entry window is hidden and QD_plan opens. When QD_plan is
// left, whatever the way (saved, cancelled, close box), it calls finish() with
// the account handed back (empty: none): the caller that asked is shown again
// and its callback runs with that account. The caller is known explicitly, so
// several entry windows of one journal kind may be open at once. A request
// made while another window is still waiting answers that window first, with
// no account.
namespace account_picker {
void request(Form* caller, const QString& requested, std::function<void(const QString& account)> done);
void finish(const QString& account);
bool pending();
Form* caller();   // the window waiting for an account, or null
}
