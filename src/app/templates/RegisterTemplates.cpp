#include "app/templates/RegisterTemplates.h"

namespace Golf::App {

void RegisterTemplates() {}

}  // namespace Golf::App
