#include "heroes/HeroesWiring.h"

#include "heroes/HeroModel.h"
#include "shell/overlay/ToastMessage.h"
#include "town/LandStoreModel.h"

namespace Model {

void InstallHeroesHooks()
{
    // The town sits below the heroes and reaches their generation only through these.
    LandStoreModel::Instance().registBuyStoreStakeHolder(
        {&HeroModel::Instance(), "storePurchased", [] { HeroModel::Instance().storePurchased(); }});
    HeroModel::ShowRawToast = [](const std::string& text) { View::ToastMessage::ShowRaw(text); };
}

} // namespace Model
