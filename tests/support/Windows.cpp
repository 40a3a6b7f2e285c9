/*
 * Exposes the program's window registration to the tests under one name.
 */
#include "tests/support/Windows.h"
#include "windows.h"

void registerAllWindows() { register_all_windows(); }
