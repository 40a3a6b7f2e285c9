#include "entry/Registration.h"
#include "common/ui/WindowRegistry.h"

void register_entry_windows()
{
}
