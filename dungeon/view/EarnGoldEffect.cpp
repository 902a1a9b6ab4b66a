/*
 * Shows a reward as a number that floats up and then removes itself. Make is the entry point: it
 * instantiates the prefab, sets up the rising tween, fills the labels for the kind of reward and
 * starts the movement. Gold with fame uses both icon and label pairs, while the single rewards
 * reuse the gold pair and hide the fame pair.
 */
#include "dungeon/view/EarnGoldEffect.h"

#include "data/view/layout/LayoutBuilder.h"
#include "dungeon/view/FieldArt.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "platform/text/StringFormat.h"

namespace View {
namespace {

std::string grouped(std::int64_t value)
{
    // Groups thousands: 1234567 becomes 1,234,567.
    return Platform::StringFormat::Format("{0:#,###}", {value});
}

} // namespace

void EarnGoldEffect::RegisterPrefab()
{
    Layout::Register(PrefabPath, [](Engine::GameObject& root) { root.AddComponent<EarnGoldEffect>(); });
}

// Has to run during instantiation, because Make fills the labels bound here straight after it.
void EarnGoldEffect::Awake()
{
    using UI::Layout::Bind;
    GoldIcon = &Bind<UI::Sprite>(*this, "GoldIcon");
    Gold = &Bind<UI::Label>(*this, "Gold");
    FameIcon = &Bind<UI::Sprite>(*this, "FameIcon");
    Fame = &Bind<UI::Label>(*this, "Fame");
}

EarnGoldEffect& EarnGoldEffect::Make(
    Engine::Transform& parent, EarnedReward kind, std::int64_t amount, std::int64_t fame)
{
    // Makes sure the path can be loaded even if nobody has registered the templates yet.
    RegisterPrefab();
    Engine::GameObject& root = Engine::Resources::LoadPrefab(PrefabPath)->Instantiate(&parent);
    auto& effect = *root.GetComponent<EarnGoldEffect>();
    // Must exist before the switch below, since setupSingle changes its end point.
    effect.Tween = &root.AddComponent<UI::TweenPosition>();
    effect.Tween->From = {0, 0, 0};
    effect.Tween->To = {0, RiseHeight, 0};
    effect.Tween->SetDuration(RiseSeconds);
    switch (kind) {
    case EarnedReward::Key:
        effect.SetupForKey(amount);
        break;
    case EarnedReward::SoulStone:
        effect.SetupForSoulStone(amount);
        break;
    case EarnedReward::Ticket:
        effect.SetupForTicket(amount);
        break;
    // GoldAndFame comes here; it is the one kind that uses the fame argument.
    default:
        effect.Setup(amount, fame);
    }
    // The number owns its own end: nobody has to keep the returned reference, and it must not be
    // used once the tween has finished.
    effect.Tween->AddOnFinished([&root] { root.Destroy(); });
    effect.Tween->PlayForward();
    return effect;
}

void EarnGoldEffect::Setup(std::int64_t gold, std::int64_t fame)
{
    Gold->SetText(grouped(gold));
    Fame->SetText(grouped(fame));
}

// The layout's gold icon is replaced, so the atlas is set before the sprite name and the size is
// then taken from the new picture.
void EarnGoldEffect::setupSingle(const char* icon, std::int64_t amount)
{
    GoldIcon->SetAtlas(FieldArt::Atlas);
    GoldIcon->SetSpriteName(icon);
    GoldIcon->MakePixelPerfect();
    Gold->SetText(std::to_string(amount));
    Fame->Owner().SetActive(false);
    FameIcon->Owner().SetActive(false);
    // Gives 80 + 100 = 180 units in the same 1.2 s, so these rise faster as well as higher.
    Tween->To.y += ExtraRise;
}

void EarnGoldEffect::SetupForKey(std::int64_t amount)
{
    setupSingle("ui_top_19", amount);
}

void EarnGoldEffect::SetupForSoulStone(std::int64_t amount)
{
    setupSingle("ui_soul_stone", amount);
}

void EarnGoldEffect::SetupForTicket(std::int64_t amount)
{
    setupSingle("field_raid_ticket", amount);
}

} // namespace View
