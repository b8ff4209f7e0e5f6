/*
 * Runs the registration of every item group, so that callers need only one call.
 */
#include "app/templates/items/ItemTemplates.h"

namespace Golf::App {

void RegisterItemTemplates() {
    RegisterPickUpTemplates();
    RegisterObstacleTemplates();
    RegisterDoorTemplates();
    RegisterSurfaceTemplates();
    RegisterPropTemplates();
}

}  // namespace Golf::App
