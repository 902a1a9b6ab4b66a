#include "shell/LoadingIndicator.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/Time.h"
#include "engine/ui/AtlasLibrary.h"
#include "engine/ui/Sprite.h"
#include "shell/SceneParts.h"

namespace Shell {
namespace {

constexpr float Radius = 34;
// The coins behind the bright one fade to this.
constexpr float DimAlpha = 0.25f;

} // namespace

LoadingIndicator& LoadingIndicator::Build(SceneParts& parts, Engine::GameObject& object, int depth)
{
    parts.Picture(object, UI::AtlasLibrary::DefaultAtlas, "loading_plate", depth);
    auto& indicator = object.AddComponent<LoadingIndicator>();
    for (int i = 0; i < Coins; ++i) {
        // Clockwise from the top, as a clock runs.
        const float angle = std::numbers::pi_v<float> / 2 - 2 * std::numbers::pi_v<float> * i / Coins;
        Engine::GameObject& coin
            = parts.Object("Coin" + std::to_string(i), &object, {Radius * std::cos(angle), Radius * std::sin(angle)});
        indicator.m_coins.push_back(&parts.Picture(coin, UI::AtlasLibrary::DefaultAtlas, "loading_coin", depth + 1));
    }
    return indicator;
}

void LoadingIndicator::Update()
{
    const float turn = std::fmod(Engine::Time::RealtimeSinceStartup() / TurnTime, 1.0f);
    const float lead = turn * Coins;
    for (int i = 0; i < Coins; ++i) {
        // How far this coin trails the bright one, 0 .. Coins.
        const float behind = std::fmod(lead - static_cast<float>(i) + Coins, static_cast<float>(Coins));
        m_coins[static_cast<std::size_t>(i)]->SetAlpha(DimAlpha + (1 - DimAlpha) * (1 - behind / Coins));
    }
}

} // namespace Shell
