#include "app/Registration.h"
#include "common/ui/WindowRegistry.h"

void register_app_windows()
{
}
