#pragma once

#include <array>
#include <cstddef>

#include "shop/PackageModel.h"

namespace Engine {
class Component;
class GameObject;
} // namespace Engine
namespace UI {
class Label;
class Sprite;
} // namespace UI

namespace View {

// What a package offer and its result both show on their body: the title, and either the package's four rewards
// ("Items4") or the coin or raid-ticket pack ("Item1") with its amount.
class PackageContents {
public:
    // Binds the parts under the view's "Body".
    void Bind(const Engine::Component& view);
    // The package's name and its four rewards.
    void ShowFour(const Model::PackageModel::PackageDesc& desc);
    // The coin pack (`coin`) or the raid-ticket pack, with the amount one buys.
    void ShowSingle(bool coin);

    static constexpr std::size_t Rewards = 4;

private:
    UI::Label* m_title = nullptr;
    Engine::GameObject* m_four = nullptr;
    Engine::GameObject* m_single = nullptr;
    std::array<UI::Sprite*, Rewards> m_images{};
    std::array<UI::Label*, Rewards> m_descs{};
    UI::Sprite* m_singleItem = nullptr;
    UI::Label* m_singleQuantity = nullptr;
};

} // namespace View
