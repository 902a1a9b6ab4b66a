/*
 * Fills the panel for one tower floor and places hero figures in it that are borrowed from the
 * heroes' pool. SetFloor looks up the floor's rows and lets UpdateInfo write the texts, the reward
 * and the allowed heroes; Show then fades the panel in, and the figures appear when that fade
 * ends. BindParts has to run first, since the other methods use the bound widgets without a check.
 * Borrowed figures stay listed in m_membersAnimation until returnFigures hands them back.
 */
#include "tower/view/BattleTowerFloorInformation.h"
#include "platform/text/StringFormat.h"

#include <string>

#include "data/BattleTowerStatus.h"
#include "data/tables/BattleTowerData.h"
#include "data/tables/BattleTowerInfoDataFile.h"
#include "data/text/TextManager.h"
#include "dungeon/view/HeroAnimations.h"
#include "dungeon/view/HeroViewController.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "heroes/HeroStatHolder.h"
#include "tower/BattleTowerModel.h"
#include "tower/view/BattleTowerEntranceViewController.h"
#include "tower/view/BattleTowerYesOrNoPopup.h"

namespace View {
namespace {

// Looked up at each use rather than stored; null when there is no hero view, so callers have to
// check.
HeroAnimations* heroFigures()
{
    HeroViewController* heroes = HeroViewController::Instance();
    return heroes != nullptr ? &heroes->Animations() : nullptr;
}

} // namespace

void BattleTowerFloorInformation::BindParts(const Engine::Component& root, const std::string& at)
{
    using UI::Layout::Bind;
    using UI::Layout::BindObject;
    TitleFloor = &Bind<UI::Label>(root, at + "/TitleFloor");
    BossGrade = &Bind<UI::Label>(root, at + "/BossGrade");
    EnhHeros = &Bind<UI::Label>(root, at + "/EnhHeros");
    UniqueHeros = &Bind<UI::Label>(root, at + "/UniqueHeros");
    TotalHeros = &Bind<UI::Label>(root, at + "/TotalHeros");
    BaseReward = &Bind<UI::Label>(root, at + "/BaseReward");
    ClearReward = &Bind<UI::Label>(root, at + "/ClearReward");
    CanJoinHeros = &Bind<UI::Label>(root, at + "/CanJoinHeros");
    // The number in the name is the reward type's value, by which UpdateInfo picks the icon: type
    // 2 lights ClearRewardIcon2.
    for (std::size_t i = 0; i < ClearRewardIcons.size(); ++i) {
        ClearRewardIcons[i] = &BindObject(root, at + "/ClearRewardIcon" + std::to_string(i));
    }
    EnterButton = &Bind<QMViewController::QMButton>(root, at + "/EnterButton");
    // The sprite sits on the button's own object, and CheckCanEnter changes both together.
    EnterButtonSprite = &Bind<UI::Sprite>(root, at + "/EnterButton");
    EnterButton->AddOnClick([this] { Enter(); });
    AutoRepeat = &BindObject(root, at + "/AutoRepeat");
    Bind<QMViewController::QMButton>(root, at + "/AutoRepeat").AddOnClick([this] { AutoRepeatButton(); });
    CheckBoxEnabled = &BindObject(root, at + "/AutoRepeat/Check");
    AutoRepeatInBattle = &BindObject(root, at + "/AutoRepeatInBattle");
    Bind<QMViewController::QMButton>(root, at + "/AutoRepeatInBattle").AddOnClick([this] { AutoRepeatButton(); });
    CanJoinHerosGuideline = &Bind<UI::Widget>(root, at + "/CanJoinHerosGuideline");
    Panel = &Bind<UI::Widget>(root, at);
    Tween = &Bind<UI::TweenAlpha>(root, at);
    // Only an end reached while playing forward lets the figures appear.
    Tween->SetOnFinished([this] {
        if (Tween->IsForward()) {
            FinishTween();
        }
    });
}

void BattleTowerFloorInformation::OnDestroy()
{
    returnFigures();
}

void BattleTowerFloorInformation::SetFloor(std::int32_t floor)
{
    // Done here as well as in borrowFigures, because a floor without a hero limit never gets that
    // far and would keep the last floor's figures.
    returnFigures();
    Model::BattleTowerModel& model = Model::BattleTowerModel::Instance();
    // Only the address is kept, so the model's row has to stay in place while this panel or an
    // open question uses it.
    m_floorData = &model.GetData(floor);
    m_floorInfo = model.GetInfo(floor);
    AutoRepeat->SetActive(true);
    AutoRepeatInBattle->SetActive(true);
    UpdateInfo();
}

void BattleTowerFloorInformation::UpdateInfo()
{
    if (m_floorData == nullptr) {
        return;
    }
    const Model::BattleTowerData& row = *m_floorData;
    Model::TextManager& texts = Model::TextManager::Instance();
    // Floors count from 0 in the data and from 1 on the screen: floor 4 is shown as 5.
    TitleFloor->SetText(texts.Get("BattleTowerInfoFloor", row.Floor + 1));
    BossGrade->SetText(texts.Get("BattleTowerInfoGrade", row.BossGrade()));
    EnhHeros->SetText(texts.Get("BattleTowerInfoNumbers", row.EnhancedHeros()));
    UniqueHeros->SetText(texts.Get("BattleTowerInfoNumbers", row.UniqueHeros()));
    TotalHeros->SetText(texts.Get("BattleTowerInfoNumbers", row.TotalEnemiesCount()));
    BaseReward->SetText(texts.Get("BattleTowerInfoQuantity", row.BaseReward.Value()));
    CheckCanEnter();

    // The panel is reused, so the icon of the floor shown before may still be on.
    for (Engine::GameObject* icon : ClearRewardIcons) {
        icon->SetActive(false);
    }
    if (Model::BattleTowerModel::Instance().IsCleared(row.Floor)) {
        ClearReward->SetText(texts.Get("MainComplete") + "       ");
    } else {
        // at() checks the range: a reward type outside 0 to 5 throws instead of reading past the
        // array.
        ClearRewardIcons.at(static_cast<std::size_t>(row.RewardType()))->SetActive(true);
        const std::string amount = Platform::StringFormat::Format("{0:#,##0}", {row.Reward.Value()});
        ClearReward->SetText(row.RewardType() == Model::BattleTowerRewardType::TouchGold
                ? texts.Get("LevelClearTouchGold") + " +" + amount
                : amount + "   ");
    }

    // The text and the figures exclude each other: a floor with an info row shows its allowed
    // heroes, any other shows the text for all members.
    if (m_floorInfo != nullptr) {
        CanJoinHeros->Owner().SetActive(false);
        borrowFigures();
    } else {
        CanJoinHeros->Owner().SetActive(true);
        CanJoinHeros->SetText(texts.Get("BattleTowerAllMembers"));
    }
}

void BattleTowerFloorInformation::borrowFigures()
{
    returnFigures();
    HeroAnimations* figures = heroFigures();
    if (figures == nullptr) {
        return;
    }
    const std::vector<std::int32_t>& classes = m_floorInfo->HeroLimit;
    // Spreads the figures evenly with a free step at both ends. With a width of 400, a pivot of
    // 0.5 and three classes, the step is 100 and left is -200, so they stand at -100, 0 and 100.
    // The added 1 also keeps an empty list from dividing by zero.
    const float step = static_cast<float>(CanJoinHerosGuideline->Width()) / static_cast<float>(classes.size() + 1);
    const float left = -CanJoinHerosGuideline->Width() * CanJoinHerosGuideline->Pivot().x;
    int i = 1;
    for (const std::int32_t type : classes) {
        const Model::HeroStatHolder holder(type);
        Skeletal::SkeletonAnimation* figure = figures->GetHeroAnimation(holder);
        if (figure == nullptr) {
            // i does not advance here, so the next figure takes the free place and the gap ends up
            // at the right.
            continue;
        }
        Engine::Transform& place = figure->Owner().GetTransform();
        // The parent comes first, as the scale, angle and position below are relative to the
        // guideline.
        place.SetParent(&CanJoinHerosGuideline->Owner().GetTransform());
        place.SetLocalScale({FigureScale, FigureScale, 1});
        place.SetLocalAngle(0);
        place.SetLocalPosition({left + step * static_cast<float>(i), 0, 0});
        figure->SetToSetupPose();
        figure->SetAnimation("waiting", true);
        figure->SetSortingLayer(FigureLayer);
        // Hidden while the panel is still fading in; on a panel already shown, the figure appears
        // at once.
        figure->Owner().SetActive(m_bIsShowing);
        // The type is kept with the figure because the pool asks for both on return.
        m_membersAnimation.emplace_back(type, figure);
        ++i;
    }
}

// The list is emptied even when there is no hero view to take the figures, so a repeated call does
// nothing.
void BattleTowerFloorInformation::returnFigures()
{
    HeroAnimations* figures = heroFigures();
    for (auto& [type, figure] : m_membersAnimation) {
        if (figures != nullptr) {
            figures->ReturnHeroAnimation(type, *figure);
        }
    }
    m_membersAnimation.clear();
}

void BattleTowerFloorInformation::showFigures(bool show)
{
    for (auto& member : m_membersAnimation) {
        member.second->Owner().SetActive(show);
    }
}

// The result is not stored, so a change in the number of keys reaches the button only when this is
// called again.
void BattleTowerFloorInformation::CheckCanEnter()
{
    const bool canEnter = Model::BattleTowerStatus::Instance().HasEnoughKey();
    EnterButton->SetEnable(canEnter);
    EnterButtonSprite->SetSpriteName(canEnter ? "ui_gotcha_6" : "ui_admin_2");
}

void BattleTowerFloorInformation::Enter()
{
    // The keys are counted again at the tap, since the button's state dates from the last
    // CheckCanEnter.
    if (m_floorData == nullptr || !Model::BattleTowerStatus::Instance().HasEnoughKey()) {
        return;
    }
    BattleTowerYesOrNoPopup* popup = BattleTowerYesOrNoPopup::Show();
    if (popup == nullptr) {
        return;
    }
    // Copied to locals, so that a yes enters the floor the question named even if SetFloor has
    // changed the panel since.
    const Model::BattleTowerData* data = m_floorData;
    const Model::BattleTowerInfo* info = m_floorInfo;
    popup->Setup(
        Model::TextManager::Instance().Get("BattleTowerInfoAsk", data->Floor + 1),
        [data, info] { BattleTowerEntranceViewController::EnterBattle(*data, info); }, nullptr);
}

void BattleTowerFloorInformation::AutoRepeatButton()
{
    // The switch lives in the model, not in the panel, which is why Show reads it back for the
    // check mark.
    Model::BattleTowerModel& model = Model::BattleTowerModel::Instance();
    model.AutoRepeat = !model.AutoRepeat;
    CheckBoxEnabled->SetActive(model.AutoRepeat);
}

void BattleTowerFloorInformation::Show()
{
    CheckBoxEnabled->SetActive(Model::BattleTowerModel::Instance().AutoRepeat);
    // Close leaves the tween disabled, so it is enabled again before it is rewound and played.
    Tween->SetEnabled(true);
    Tween->ResetToBeginning();
    Tween->PlayForward();
}

void BattleTowerFloorInformation::Close()
{
    Tween->SetEnabled(false);
    Tween->ResetToBeginning();
    Panel->SetAlpha(0);
    m_bIsShowing = false;
    // The figures are only hidden and stay borrowed, so the next Show can bring them back after
    // its fade.
    showFigures(false);
}

void BattleTowerFloorInformation::FinishTween()
{
    m_bIsShowing = true;
    showFigures(true);
}

} // namespace View
