#include "heroes/popup/SSClassHeroConditionPopup.h"

#include <string>

#include "data/CommonStatus.h"
#include "data/SSClassHeroStatus.h"
#include "data/ZadaradeveStatus.h"
#include "data/tables/ValorkeepDataRow.h"
#include "data/text/TextManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "heroes/HeroModel.h"
#include "heroes/SSClassHeroModel.h"
#include "heroes/popup/HeroPopupKit.h"
#include "heroes/popup/SClassHeroUpgradePopup.h"
#include "shell/popup/PopupPrefabs.h"

namespace View {
namespace {

using HeroPopupKit::Format;
using Type = PopupEnums::PopupType;

constexpr int Width = 960;
constexpr int Height = 600;
constexpr std::array<float, 3> CardX{-300, 0, 300};
constexpr const char* MetPanel = "ui_popup_2";
constexpr const char* UnmetPanel = "ui_s_hero_middle_panel_disabled";
constexpr const char* MetTitle = "ui_s_hero_middle_title";
constexpr const char* UnmetTitle = "ui_s_hero_middle_title_disabled";
// Plain text on the dark cards.
constexpr UI::Colour Light{0.91f, 0.86f, 0.75f, 1};

void build(Engine::GameObject& root)
{
    using namespace HeroPopupKit;
    Engine::GameObject& body = MakeSheet(root, Width, Height, "SSClassConditionTitle");
    auto& popup = root.AddComponent<SSClassHeroConditionPopup>();
    AddCloseButton(body, Width, Height, [&popup] { popup.ClosePopup(); });

    AddSprite(body, "TopRightPanel", MetPanel, 0, 150, 820, 110, 2);
    Engine::GameObject& title = AddSprite(body, "TopRightTitle", MetTitle, -250, 150, 260, 52, 3).Owner();
    AddText(title, "TopRightTitleLabel", 26, Caption, 0, 1, 240);
    AddSprite(body, "TopIcon", SoulStoneIcon, 40, 150, 52, 52, 4);
    AddText(body, "TopQuantity", 32, Caption, 130, 150, 170, UI::Label::Alignment::Right);
    AddText(body, "TopSlash", 32, Light, 230, 150, 30).SetText("/");
    AddText(body, "TopNeed", 32, Caption, 320, 150, 150, UI::Label::Alignment::Left);

    for (std::size_t i = 0; i < CardX.size(); ++i) {
        const std::string n = std::to_string(i);
        const float x = CardX[i];
        AddSprite(body, "RightPanel" + n, MetPanel, x, -95, 280, 330, 2);
        AddText(body, "LeftTitleLabel" + n, 24, Caption, x, 38, 260);
        AddSprite(body, "HeroImage" + n, "ui_unkown_unique_hero", x, -40, 120, 120, 4);
        AddText(body, "CurrentLevel" + n, 26, Caption, x + 48, -88, 60).SetDepth(8);
        Engine::GameObject& strip = AddSprite(body, "RightTitle" + n, MetTitle, x, -136, 230, 44, 3).Owner();
        AddText(strip, "RightTitleLabel" + n, 24, Caption, 0, 1, 220);
        AddText(body, "Quantity" + n, 24, Caption, x, -182, 260);
        AddText(body, "Need" + n, 20, Light, x, -216, 260);
    }
}

UI::Label* label(Engine::GameObject& root, const std::string& name)
{
    return PopupPrefabs::FindLabel(root, name);
}

UI::Sprite* sprite(Engine::GameObject& root, const std::string& name)
{
    return PopupPrefabs::FindChild(root, name)->GetComponent<UI::Sprite>();
}

} // namespace

void SSClassHeroConditionPopup::RegisterTemplate()
{
    HeroPopupKit::RegisterTemplate(Type::SSClassHeroConditionPopup, build);
}

SSClassHeroConditionPopup* SSClassHeroConditionPopup::Show(std::int32_t type)
{
    auto* popup = HeroPopupKit::Create<SSClassHeroConditionPopup>(Type::SSClassHeroConditionPopup);
    if (popup != nullptr) {
        popup->m_type = type;
    }
    return popup;
}

void SSClassHeroConditionPopup::InitializePopup()
{
    StandardSetup();
    Engine::GameObject& root = Owner();
    TopNeed = label(root, "TopNeed");
    TopQuantity = label(root, "TopQuantity");
    TopRightTitleLabel = label(root, "TopRightTitleLabel");
    TopRightPanel = sprite(root, "TopRightPanel");
    TopRightTitle = sprite(root, "TopRightTitle");
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        RightTitleLabels[i] = label(root, "RightTitleLabel" + n);
        RightPanels[i] = sprite(root, "RightPanel" + n);
        RightTitles[i] = sprite(root, "RightTitle" + n);
        Quantities[i] = label(root, "Quantity" + n);
        Needs[i] = label(root, "Need" + n);
        CurrentLevels[i] = label(root, "CurrentLevel" + n);
        LeftTitleLabels[i] = label(root, "LeftTitleLabel" + n);
        HeroImages[i] = sprite(root, "HeroImage" + n);
    }
}

void SSClassHeroConditionPopup::StartPopup()
{
    Model::SSClassHeroModel& model = Model::SSClassHeroModel::Instance();
    Model::TextManager& texts = Model::TextManager::Instance();
    const Model::SSClassHeroStatus* status = Model::ZadaradeveStatus::Instance().getSSClassStatus(m_type);
    const bool open = status != nullptr && status->IsOpened();
    const std::int64_t price = open ? model.UpgradePrice(m_type) : model.OpenPrice(m_type);
    const std::int64_t held = Model::CommonStatus::Instance().SoulStone.Value();
    HeroPopupKit::SetText(TopNeed, std::to_string(price));
    HeroPopupKit::SetText(TopQuantity, Format("{0}    ", {held}));
    const bool stonesMet = held >= price;
    HeroPopupKit::SetText(
        TopRightTitleLabel, Format(stonesMet ? "[FFDA48]{0}[-]" : "[B1ACA5]{0}[-]", {texts.Get("SoulStone")}));
    TopRightPanel->SetSpriteName(stonesMet ? MetPanel : UnmetPanel);
    TopRightTitle->SetSpriteName(stonesMet ? MetTitle : UnmetTitle);

    const std::int32_t mark = model.RequiredMark(m_type);
    Model::SSClassMaterial& material = model.GetMaterialHolder(m_type);
    for (std::size_t i = 0; i < 3; ++i) {
        const Model::StoreType store = material.Material(static_cast<int>(i));
        const std::int32_t cur = Model::SSClassHeroModel::UniqueMark(store);
        const bool met = cur >= mark;
        HeroPopupKit::SetText(RightTitleLabels[i],
            met ? Format("[FFDA48]{0}[-]", {texts.Get("SSClassConditionTitleAccepted")})
                : Format("[B1ACA5]{0}[-]", {texts.Get("SSClassConditionTitleDenied")}));
        RightPanels[i]->SetSpriteName(met ? MetPanel : UnmetPanel);
        RightTitles[i]->SetSpriteName(met ? MetTitle : UnmetTitle);
        HeroPopupKit::SetText(Quantities[i],
            Format(met ? "[FFDA48]{2} {0}/{1}[-]" : "[B1ACA5]{2} {0}/{1}[-]",
                {cur, mark, texts.Get("SSClassConditionCurrent")}));
        HeroPopupKit::SetText(Needs[i], texts.Get("SSClassConditionUpgrade", mark));
        HeroPopupKit::SetText(CurrentLevels[i], std::to_string(cur));
        const auto type = static_cast<std::int32_t>(store);
        HeroPopupKit::SetText(LeftTitleLabels[i],
            texts.Get("UniqueStoreName", Model::HeroModel::Instance().getDefaultData(type).StoreName()));
        const bool unique = Model::ZadaradeveStatus::Instance().getStatus(type).IsUniqueOpened();
        HeroImages[i]->SetSpriteName(
            unique ? "ui_unique_herocostume_" + std::to_string(type) : "ui_unkown_unique_hero");
    }
}

void SSClassHeroConditionPopup::ClosePopup()
{
    if (IsClosing()) {
        return;
    }
    PopupBase::ClosePopup();
    if (SClassHeroUpgradePopup* popup = SClassHeroUpgradePopup::Instance()) {
        popup->ShowAnimatinos(true);
    }
}

} // namespace View
