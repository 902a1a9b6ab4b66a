#pragma once

#include <string>

namespace Model {

// A view object whose skeleton can change skin by name; the captain's view object implements it, so that
// wearing a costume shows at once.
class IHeroSkin {
public:
    virtual ~IHeroSkin() = default;
    virtual void SetSkin(const std::string& skinName) = 0;
};

} // namespace Model
