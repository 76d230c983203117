// quorvane-cli regress: not built yet.
#include <cstdio>

#include "commands.h"

int RunRegressCommand(int, char**) {
    std::fputs("quorvane-cli regress: not available in this build\n", stderr);
    return 2;
}
