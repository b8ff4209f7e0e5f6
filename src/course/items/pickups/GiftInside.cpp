/*
 * Turns the kind of gift into its localized name; the amount in giftValue plays no part in it.
 */
#include "course/items/pickups/GiftInside.h"

#include "engine/storage/Localization.h"

namespace Golf::World {

std::string GiftInside::GetText() const {
    using Engine::Localization::Text;
    switch (giftType) {
        case Gifts::Coins: return Text("shop_coins");
        case Gifts::StepBack: return Text("power_up_step_back_title");
        case Gifts::Magnet: return Text("power_up_magnet_title");
        case Gifts::Shield: return Text("power_up_shield_title");
        case Gifts::Laser: return Text("power_up_laser_title");
        case Gifts::Energy: return Text("shop_energies");
    }
    // Reached only by a value outside the enumeration, since each named gift returns above.
    return {};
}

}  // namespace Golf::World
