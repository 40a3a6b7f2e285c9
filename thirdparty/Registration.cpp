#include "thirdparty/Registration.h"
#include "common/ui/WindowRegistry.h"

void register_thirdparty_windows()
{
}
