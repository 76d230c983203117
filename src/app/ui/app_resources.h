// Registers the toolbar pictures and cursors compiled into the application library; a static
// library's resources are not registered by themselves.
#pragma once

void InitAppResources();
