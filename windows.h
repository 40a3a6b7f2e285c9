#pragma once
// Every area's windows, registered with the window registry by name.
void register_all_windows();
