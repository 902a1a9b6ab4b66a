#include "dungeon/view/EarnGoldEffect.h"

#include "dungeon/view/FieldArt.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenPosition.h"
#include "platform/text/StringFormat.h"

namespace View {
namespace {

constexpr UI::Colour GoldText{0.95f, 0.76f, 0.19f, 1};
constexpr UI::Colour FameText{0.96f, 0.62f, 0.04f, 1};

std::string grouped(std::int64_t value)
{
    return Platform::StringFormat::Format("{0:#,###}", {value});
}

UI::Sprite& uiIcon(Engine::GameObject& parent, const char* name, const char* sprite, float x, float y)
{
    return FieldArt::AddSprite(parent, name, sprite, x, y, FieldArt::FloatingDepth, FieldArt::UIAtlas);
}

} // namespace

EarnGoldEffect& EarnGoldEffect::Make(
    Engine::Transform& parent, EarnedReward kind, std::int64_t amount, std::int64_t fame)
{
    Engine::GameObject& root = FieldArt::Child(parent.Owner(), "EarnGoldEffect");
    auto& effect = root.AddComponent<EarnGoldEffect>();
    effect.GoldIcon = &uiIcon(root, "GoldIcon", "ui_main_4", -30, 24);
    effect.Gold = &FieldArt::AddText(root, "Gold", 28, GoldText, 0, 24, FieldArt::FloatingDepth);
    effect.Gold->SetAlignment(UI::Label::Alignment::Left);
    effect.FameIcon = &uiIcon(root, "FameIcon", "ui_main_6", -30, -16);
    effect.Fame = &FieldArt::AddText(root, "Fame", 28, FameText, 0, -16, FieldArt::FloatingDepth);
    effect.Fame->SetAlignment(UI::Label::Alignment::Left);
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
    default:
        effect.Setup(amount, fame);
    }
    effect.Tween->AddOnFinished([&root] { root.Destroy(); });
    effect.Tween->PlayForward();
    return effect;
}

void EarnGoldEffect::Setup(std::int64_t gold, std::int64_t fame)
{
    Gold->SetText(grouped(gold));
    Fame->SetText(grouped(fame));
}

void EarnGoldEffect::setupSingle(const char* icon, std::int64_t amount)
{
    GoldIcon->SetAtlas(FieldArt::Atlas);
    GoldIcon->SetSpriteName(icon);
    GoldIcon->MakePixelPerfect();
    Gold->SetText(std::to_string(amount));
    Fame->Owner().SetActive(false);
    FameIcon->Owner().SetActive(false);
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
