/*
 * Registers the templates of the hit number and the miss sign, and fills in and removes the
 * number. The two end differently: the number is destroyed by its tween's callback, the miss sign
 * by a fixed lifetime.
 */
#include "raid/dragon/DragonDamageEffect.h"

#include "data/view/layout/LayoutBuilder.h"
#include "dungeon/EffectLifetime.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Label.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "platform/text/StringFormat.h"

namespace View {

namespace {

// The miss sign drifts up and fades in this long.
constexpr float MissSeconds = 0.7f;

} // namespace

void DragonDamageEffect::RegisterPrefabs()
{
    // A template that already loads is kept, so repeated calls change nothing.
    if (Engine::Resources::LoadPrefab(PrefabPath) == nullptr) {
        Layout::Register(PrefabPath, [](Engine::GameObject& root) { root.AddComponent<DragonDamageEffect>(); });
    }
    if (Engine::Resources::LoadPrefab(MissPrefabPath) == nullptr) {
        Layout::Register(
            MissPrefabPath, [](Engine::GameObject& root) { root.AddComponent<EffectLifetime>(MissSeconds); });
    }
}

void DragonDamageEffect::Awake()
{
    DamageLabel = &UI::Layout::Bind<UI::Label>(*this, "DamageLabel");
    UI::Layout::Bind<UI::TweenAlpha>(*this, "DamageLabel").AddOnFinished([this] { Finished(); });
}

void DragonDamageEffect::Show(std::int64_t damage)
{
    if (DamageLabel != nullptr) {
        DamageLabel->SetText(Platform::StringFormat::Format("{0:#,##0}", {damage}));
    }
}

void DragonDamageEffect::Finished()
{
    // Destroys the whole object, not just this component, so the label goes with it.
    Owner().Destroy();
}

} // namespace View
