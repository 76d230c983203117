// quorvane-cli render: not built yet.
#include <cstdio>

#include "commands.h"

int RunRenderCommand(int, char**) {
    std::fputs("quorvane-cli render: not available in this build\n", stderr);
    return 2;
}
