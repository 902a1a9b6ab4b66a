#pragma once

#include <cstdint>

#include "data/text/ITranslatable.h"
#include "data/text/LanguageFreeText.h"
#include "engine/Component.h"
#include "framework/link/Signal.h"

namespace UI {
class Label;
class Sprite;
} // namespace UI

namespace View {

// The damage-per-second panel: the field's heroes and turrets alone, or with the captain in the field the total
// and the captain's share. It looks at its inputs ten times a second and redraws only when one changed.
class CaptainEffectIndicator : public Engine::Component, public Model::ITranslatable {
public:
    static constexpr float RefreshSeconds = 0.1f;
    static constexpr int TranslatorId = -41;
    static constexpr const char* PrefabPath = "Prefab/Field/CaptainEffectIndicator";

    UI::Label* DamageOnly = nullptr;
    UI::Label* DamageWithBuff = nullptr;
    UI::Label* BuffDamage = nullptr;
    UI::Sprite* PanelImage = nullptr;

    std::int64_t dmgPerSecond = 0;
    std::int64_t captainEffect = 0;

    static void RegisterPrefab();
    static CaptainEffectIndicator* Instance();

    void UpdateIndicator();
    void ApplyTranslate() override { UpdateIndicator(); }

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // Reads the three inputs; true when any changed.
    bool readInputs();

    bool damageBuff = false;
    bool captainInField = false;
    std::int32_t heroStateMarker = 0;
    float m_refreshTiming = 0;
    Model::LanguageFreeText dmgWithCaptain{"DungeonDamageIndicatorWithCaptain"};
    Model::LanguageFreeText dmgWithoutCaptain{"DungeonDamageIndicatorWithoutCaptain"};
    QMModel::Connection m_fightEnded;
};

} // namespace View
