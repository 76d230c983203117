// The variables X and T, alive for the whole run.
#include "variables.h"

TVariable& VariableX() {
    static TVariable x{"X", 0, -1};
    return x;
}

TVariable& VariableT() {
    static TVariable t{"T", 0, -1};
    return t;
}
