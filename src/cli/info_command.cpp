// quorvane-cli info: not built yet.
#include <cstdio>

#include "commands.h"

int RunInfoCommand(int, char**) {
    std::fputs("quorvane-cli info: not available in this build\n", stderr);
    return 2;
}
