#pragma once
// Registers the windows of this area with the window registry.
void register_app_windows();
