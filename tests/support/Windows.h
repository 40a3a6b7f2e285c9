#pragma once
// Registers the windows of every area, as the program does.
void registerAllWindows();
