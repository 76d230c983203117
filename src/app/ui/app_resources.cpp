#include "app_resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void InitResourcesOnce() {
    Q_INIT_RESOURCE(app_resources);
}

void InitAppResources() {
    static const bool done = (InitResourcesOnce(), true);
    (void)done;
}
