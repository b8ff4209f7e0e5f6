#include "app/templates/RegisterTemplates.h"

#include "app/templates/ads/Ads.h"
#include "app/templates/items/BallPowerUpTemplates.h"
#include "app/templates/items/ItemTemplates.h"

namespace Golf::App {

void RegisterTemplates() {
    RegisterAds();
    RegisterItemTemplates();
    RegisterPowerUpsManager();
}

}  // namespace Golf::App
