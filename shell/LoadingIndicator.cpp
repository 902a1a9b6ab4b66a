/*
 * Instantiates the spinner from its template, binds the coin sprites once as it wakes, then works
 * out each coin's opacity afresh on every update from the engine's real time, so no animation
 * state is carried between frames.
 */
#include "shell/LoadingIndicator.h"

#include <cmath>
#include <string>

#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/layout/TemplateRoot.h"

namespace Shell {
namespace {

// The coins behind the bright one fade to this.
constexpr float DimAlpha = 0.25f;

} // namespace

LoadingIndicator& LoadingIndicator::Make(Engine::GameObject& place)
{
    return *Engine::Resources::LoadPrefab(TemplatePath)
                ->Instantiate(&place.GetTransform())
                .GetComponent<LoadingIndicator>();
}

void LoadingIndicator::Awake()
{
    for (int i = 0; i < Coins; ++i) {
        m_coins[static_cast<std::size_t>(i)] = &UI::Layout::Bind<UI::Sprite>(*this, "Coin" + std::to_string(i));
    }
}

void LoadingIndicator::Update()
{
    // The fraction of the current turn, 0 up to 1; 0.25 s into a turn gives about 0.31.
    const float turn = std::fmod(Engine::Time::RealtimeSinceStartup() / TurnTime, 1.0f);
    const float lead = turn * Coins;
    for (int i = 0; i < Coins; ++i) {
        // How far this coin trails the bright one, 0 .. Coins.
        const float behind = std::fmod(lead - static_cast<float>(i) + Coins, static_cast<float>(Coins));
        // With the lead at 2.5, coin 2 trails by 0.5 and gets about 0.95, while coin 3 trails by
        // 7.5 and gets about 0.30.
        m_coins[static_cast<std::size_t>(i)]->SetAlpha(DimAlpha + (1 - DimAlpha) * (1 - behind / Coins));
    }
}

} // namespace Shell
