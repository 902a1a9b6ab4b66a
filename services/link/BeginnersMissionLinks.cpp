/*
 * Reads the touch-gold bonus from the model and ticks the banner on demand, ahead of its next
 * fixed update.
 */
#include "services/link/BeginnersMissionLinks.h"

#include "services/beginners/BeginnersMissionModel.h"
#include "services/beginners/BeginnersMissionViewController.h"

namespace View {

float BeginnersMissionLinks::BeginnersMissionTouchGoldBonus() const
{
    return BeginnersMissionModel::Instance().TouchGoldBonus();
}

void BeginnersMissionLinks::CheckBeginnersMission()
{
    // Null when the chain is finished or the banner is fading.
    if (BeginnersMissionViewController* banner = BeginnersMissionViewController::Instance()) {
        banner->Tick();
    }
}

} // namespace View
