// The help callback that windows and dialogs call with a help context number (Help buttons, F1);
// the main window connects it to the help window.
#pragma once

#include <functional>

using THelpHook = std::function<void(int context)>;
