/*
 * Lists the heroes a top ranker fought with, two to a row, as animated figures or silhouettes.
 * Show sorts the heroes into a static list and creates the popup, and StartPopup pairs them into
 * row data for the reuse grid. Cells are recycled while rows last, so a row keeps its figures and
 * lends them to whichever cell shows it. The rankers' list raises
 * WorldRaidHighRankersPopupCell::isRequesting before calling Show, and this popup has to lower it
 * on every way out, or no ranker's row would respond again.
 */
#include "raid/view/WorldRaidHighRankersHerosPopup.h"

#include <utility>

#include "data/StoreStatus.h"
#include "data/StoreType.h"
#include "data/ZadaradeveStatus.h"
#include "data/text/TextManager.h"
#include "data/view/layout/LayoutBuilder.h"
#include "dungeon/view/HeroViewController.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "framework/view/UIReuseDragScrollView.h"
#include "framework/view/UIReuseGrid.h"
#include "platform/text/StringFormat.h"
#include "raid/battle/HeroDescFigure.h"
#include "raid/battle/WorldRaidBattleModel.h"
#include "raid/view/RaidTexts.h"
#include "raid/view/WorldRaidHighRankersPopup.h"
#include "shell/popup/PopupFigure.h"
#include "shell/popup/PopupManager.h"

namespace View {
namespace {

using Model::HeroStatDesc;

// As the hero popups stand their figures; the Lord of Terror is drawn larger and stands smaller.
constexpr float FigureScale = 0.7f;
constexpr float LordOfTerrorScale = 0.56f;
constexpr float UniqueSilhouetteScale = 0.6f;
constexpr float OtherSilhouetteScale = 0.8f;

} // namespace

bool WorldRaidHighRankersHerosPopupCellData::hasHero(const HeroStatDesc& description)
{
    // Tested first so that an unknown class number never reaches the lookups below.
    if (!description.IsKnownClass()) {
        return false;
    }
    try {
        // An SS-class hero is decided by its class alone; the epic, enhanced and unique grades are
        // not looked at.
        if (description.IsSSClass()) {
            return Model::WorldRaidBattleModel::IsSSClassOpened(description.Class());
        }
        // A store not yet built ends the check before its status is asked for.
        if (!Model::WorldRaidBattleModel::IsStoreBuilt(description.Class())) {
            return false;
        }
        const Model::StoreStatus& store = Model::ZadaradeveStatus::Instance().getStatus(description.Class());
        // Each grade the description carries must be opened in the player's own store, and grades
        // it lacks are not asked about. An enhanced hero that is neither epic nor unique needs
        // only IsEnhancedOpened.
        if ((description.IsEpic() && !store.IsEpic()) || (description.IsEnhanced() && !store.IsEnhancedOpened())) {
            return false;
        }
        return !description.IsUnique() || store.IsUniqueOpened();
    } catch (const std::exception&) {
        return false;
    }
}

std::optional<WorldRaidHighRankersHerosPopupCellData::Unknown> WorldRaidHighRankersHerosPopupCellData::UnknownImage(
    const HeroStatDesc& description)
{
    if (!description.IsKnownClass()) {
        // Nothing is looked up by a number no hero has.
        return Unknown{"ui_unkown_unique_hero", OtherSilhouetteScale};
    }
    if (description.IsSSClass()) {
        return std::nullopt;
    }
    if (description.IsUnique()) {
        // The class number picks the sprite, so class 12 gives ui_unique_unknown_12.
        return Unknown{
            Platform::StringFormat::Format("ui_unique_unknown_{0}", {description.Class()}), UniqueSilhouetteScale};
    }
    return Unknown{"ui_unkown_unique_hero", OtherSilhouetteScale};
}

bool WorldRaidHighRankersHerosPopupCellData::IsOpenedHero(bool left) const
{
    const HeroStatDesc* description = left ? &m_left : RightDesc();
    return description != nullptr && hasHero(*description);
}

Skeletal::SkeletonAnimation* WorldRaidHighRankersHerosPopupCellData::SetAnim(Engine::GameObject& parent, bool left)
{
    const HeroStatDesc* description = left ? &m_left : RightDesc();
    if (description == nullptr) {
        return nullptr;
    }
    // A reference to the side's own slot, so the assignment further down stores the new figure in
    // the row and the next call finds it.
    Engine::WeakRef<Skeletal::SkeletonAnimation>& kept = left ? m_leftAnim : m_rightAnim;
    Skeletal::SkeletonAnimation* figure = kept.Get();
    if (figure == nullptr) {
        HeroViewController* heroes = HeroViewController::Instance();
        figure = heroes != nullptr ? GetHeroAnimation(*description, heroes->Animations()) : nullptr;
        // The slot stays empty on failure, so the next time the row is shown the figure is tried
        // again.
        if (figure == nullptr) {
            return nullptr;
        }
        kept = Engine::WeakRef<Skeletal::SkeletonAnimation>(figure);
        const float scale = description->Class() == static_cast<int>(Model::StoreType::LordOfTerror) ? LordOfTerrorScale
                                                                                                     : FigureScale;
        figure->GetTransform().SetLocalScale({scale, scale, 1});
        figure->SetSortingLayer(PopupFigure::SkeletonLayer);
        figure->SetToSetupPose();
        figure->SetAnimation("waiting", true);
    }
    // Made for an earlier cell of this row, it follows the row to this one.
    Engine::Transform& transform = figure->GetTransform();
    transform.SetParent(&parent.GetTransform());
    transform.SetLocalPosition({});
    transform.SetLocalAngle(0);
    // A cell that let the row go has switched the figure off in Clear, so it must be switched on
    // again here.
    figure->Owner().SetActive(true);
    return figure;
}

void WorldRaidHighRankersHerosPopupCellData::CleanAnimation()
{
    // A figure already destroyed elsewhere reads as null and is skipped. Emptying the slots lets a
    // later SetAnim make new figures.
    for (Engine::WeakRef<Skeletal::SkeletonAnimation>* kept : {&m_leftAnim, &m_rightAnim}) {
        if (Skeletal::SkeletonAnimation* figure = kept->Get()) {
            figure->Owner().Destroy();
        }
        *kept = {};
    }
}

void WorldRaidHighRankersHerosPopupCell::Awake()
{
    using UI::Layout::Bind;
    using UI::Layout::BindObject;
    Right = &BindObject(*this, "Right");
    // Builds both sides' paths from one pattern: the left name is at LeftName and the right one at
    // Right/RightName, so hiding Right hides that whole side.
    const auto bindSide = [this](Side& side, const std::string& root, const std::string& prefix) {
        side.PositionGuide = &BindObject(*this, root + prefix + "PositionGuide");
        side.Unknown = &Bind<UI::Sprite>(*this, root + prefix + "Unknown");
        side.SSUnknown = &Bind<UI::Sprite>(*this, root + prefix + "SSUnknown");
        side.Name = &Bind<UI::Label>(*this, root + prefix + "Name");
        side.Damage = &Bind<UI::Label>(*this, root + prefix + "Damage");
        side.HP = &Bind<UI::Label>(*this, root + prefix + "HP");
    };
    bindSide(LeftSide, "", "Left");
    bindSide(RightSide, "Right/", "Right");
}

void WorldRaidHighRankersHerosPopupCell::Clear()
{
    for (Side* side : {&LeftSide, &RightSide}) {
        // The figure belongs to the row data, so it is hidden and let go but not destroyed. The
        // pointer must become null, because show reads a null Anim as the sign to draw a
        // silhouette.
        if (side->Anim != nullptr) {
            side->Anim->Owner().SetActive(false);
            side->Anim = nullptr;
        }
        side->Unknown->Owner().SetActive(false);
        side->SSUnknown->Owner().SetActive(false);
    }
}

void WorldRaidHighRankersHerosPopupCell::UpdateData(std::shared_ptr<QMViewController::IReuseCellData> data)
{
    // Data of another kind casts to null, and the cell is then left cleared.
    m_data = std::dynamic_pointer_cast<WorldRaidHighRankersHerosPopupCellData>(data);
    UpdateData();
}

void WorldRaidHighRankersHerosPopupCell::UpdateData()
{
    // Clearing comes first because a recycled cell still shows the figures and silhouettes of its
    // former row.
    Clear();
    if (!m_data) {
        return;
    }
    show(LeftSide, m_data->LeftDesc(), true);
    // The last row of an odd list has no right hero, so its right half is hidden and keeps its old
    // texts unseen.
    Right->SetActive(m_data->NeedRight());
    if (const HeroStatDesc* right = m_data->RightDesc()) {
        show(RightSide, *right, false);
    }
}

void WorldRaidHighRankersHerosPopupCell::show(Side& side, const HeroStatDesc& description, bool left)
{
    if (WorldRaidHighRankersHerosPopupCellData::hasHero(description)) {
        side.Anim = m_data->SetAnim(*side.PositionGuide, left);
    }
    // Covers both a hero the player does not own and an owned one whose figure could not be made.
    // Damage, HP and name are written in either case.
    if (side.Anim == nullptr) {
        SetUnknownImage(left);
    }
    side.Damage->SetText(RaidTexts::Counter(description.Damage));
    side.HP->SetText(RaidTexts::Counter(description.HP));
    side.Name->SetText(description.Name());
}

void WorldRaidHighRankersHerosPopupCell::SetUnknownImage(bool isLeft)
{
    Side& side = isLeft ? LeftSide : RightSide;
    const HeroStatDesc* description = isLeft ? &m_data->LeftDesc() : m_data->RightDesc();
    if (description == nullptr) {
        return;
    }
    const auto unknown = WorldRaidHighRankersHerosPopupCellData::UnknownImage(*description);
    // An SS-class hero has no silhouette to look up, so the side's own SSUnknown sprite is shown
    // as it is.
    if (!unknown) {
        side.SSUnknown->Owner().SetActive(true);
        return;
    }
    side.Unknown->Owner().SetActive(true);
    side.Unknown->SetSpriteName(unknown->sprite);
    side.Unknown->MakePixelPerfect();
    // Set on every use, since a recycled cell may still carry 0.6 from a unique hero when the next
    // one needs 0.8.
    side.Unknown->GetTransform().SetLocalScale({unknown->scale, unknown->scale, 1});
}

void WorldRaidHighRankersHerosPopup::RegisterTemplate()
{
    Layout::Register(CellPath, [](Engine::GameObject& root) {
        root.AddComponent<QMViewController::UIReuseDragScrollView>();
        root.AddComponent<WorldRaidHighRankersHerosPopupCell>();
    });
    Layout::Register(PopupEnums::PopupPath(PopupEnums::PopupType::WorldRaidHighRankersHerosPopup),
        [](Engine::GameObject& root) { root.AddComponent<WorldRaidHighRankersHerosPopup>(); });
}

std::vector<HeroStatDesc> WorldRaidHighRankersHerosPopup::SortByDamage(std::vector<HeroStatDesc> heroes)
{
    // Damages 10, 30, 20 become 30, 10, 20 after the first place and 30, 20, 10 after the second.
    // Heroes of equal damage can change their order: with 5, 5, 9 the 9 swaps with the first 5,
    // which ends up last. The list is a copy, so the caller's order is kept.
    for (std::size_t i = 0; i < heroes.size(); ++i) {
        for (std::size_t j = i + 1; j < heroes.size(); ++j) {
            if (heroes[j].Damage > heroes[i].Damage) {
                std::swap(heroes[i], heroes[j]);
            }
        }
    }
    return heroes;
}

void WorldRaidHighRankersHerosPopup::Show(
    const std::vector<HeroStatDesc>& listItems, int ranking, const std::string& nickname)
{
    // The list is static and so can be filled before the popup exists; ranking and nickname belong
    // to the instance and have to wait until it is made.
    m_listItems = SortByDamage(listItems);
    Engine::GameObject* made = PopupManager::instance().CreatePopup(
        PopupEnums::PopupType::WorldRaidHighRankersHerosPopup, PopupEnums::PopupAddType::Overlap);
    auto* popup = made != nullptr ? made->GetComponent<WorldRaidHighRankersHerosPopup>() : nullptr;
    if (popup == nullptr) {
        // No popup means nothing will be closed later, so the rankers' rows are released here.
        WorldRaidHighRankersPopupCell::isRequesting = false;
        return;
    }
    popup->m_ranking = ranking;
    popup->m_nickname = nickname;
}

void WorldRaidHighRankersHerosPopup::InitializePopup()
{
    StandardSetup();
    using UI::Layout::Bind;
    Bind<QMViewController::QMButton>(*this, "Body/CloseButton").AddOnClick([this] { ClosePopup(); });
    Grid = &Bind<QMViewController::UIReuseGrid>(*this, "Body/ScrollView/Grid");
    NoRanking = &UI::Layout::BindObject(*this, "Body/NoRanking");
    Ranking = &Bind<UI::Label>(*this, "Body/Ranking");
    Nickname = &Bind<UI::Label>(*this, "Body/Nickname");
}

void WorldRaidHighRankersHerosPopup::StartPopup()
{
    NoRanking->SetActive(m_listItems.empty());
    Grid->ClearItem(false);
    m_cellDatas.clear();
    // Five heroes give i = 0, 2 and 4, thus rows 0, 1 and 2; at i = 4 there is no sixth hero and
    // the right side stays empty. An empty list adds no row and shows NoRanking.
    for (std::size_t i = 0; i < m_listItems.size(); i += 2) {
        std::optional<HeroStatDesc> right;
        if (i + 1 < m_listItems.size()) {
            right = m_listItems[i + 1];
        }
        auto row = std::make_shared<WorldRaidHighRankersHerosPopupCellData>(m_listItems[i], right);
        row->SetIndex(static_cast<std::int32_t>(i / 2));
        m_cellDatas.push_back(row);
        Grid->AddItem(row, false);
    }
    // All rows are in the grid before bounds and contents are updated, once for the whole list.
    Grid->UpdateAllCellBound();
    Grid->UpdateAllCellData();
    // The ranking counts from 0, so the best player's 0 is shown as rank 1.
    Ranking->SetText(Model::TextManager::Instance().Get("WorldRaidRankN", m_ranking + 1));
    Nickname->SetText(m_nickname);
}

void WorldRaidHighRankersHerosPopup::ClosePopup()
{
    // The rows hold their figures only weakly, so dropping the rows would not destroy them; it has
    // to be done while the rows can still be reached.
    for (const auto& row : m_cellDatas) {
        row->CleanAnimation();
    }
    m_cellDatas.clear();
    WorldRaidHighRankersPopupCell::isRequesting = false;
    PopupBase::ClosePopup();
}

void WorldRaidHighRankersHerosPopup::OnDestroy()
{
    // Closed some other way (the stack cleared): the rankers' rows work again all the same.
    WorldRaidHighRankersPopupCell::isRequesting = false;
}

} // namespace View
