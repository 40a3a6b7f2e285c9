/*
 * Calls the app, ledger, thirdparty and entry registration functions one after another, in that
 * order.
 */
#include "windows.h"
#include "app/Registration.h"
#include "entry/Registration.h"
#include "ledger/Registration.h"
#include "thirdparty/Registration.h"

void register_all_windows()
{
    register_app_windows();
    register_ledger_windows();
    register_thirdparty_windows();
    register_entry_windows();
}
