#include "ledger/Registration.h"
#include "common/ui/WindowRegistry.h"

void register_ledger_windows()
{
}
