/*
 * Shows one land with its store and handles the taps on it. UpdateData binds the cell to a land
 * index, and from then on LateUpdate reads the land each frame, so changes made elsewhere appear
 * without a call. Several fields remember what was last drawn (stateAsIKnow,
 * m_constructionImageNumber, befPieces, m_completePriceAsIKnow) and spare repeated work; code that
 * changes the land or its state has to reset or bypass them. Awake must have bound the layout
 * first.
 */
#include "town/view/StoreCell.h"

#include <cmath>

#include "data/CommonStatus.h"
#include "data/LandStatus.h"
#include "data/ZadaradeveStatus.h"
#include "data/text/TextManager.h"
#include "engine/GameObject.h"
#include "engine/WeakRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "framework/view/UIReuseGrid.h"
#include "platform/text/StringFormat.h"
#include "shell/ResolutionHelper.h"
#include "shell/popup/YesOrNoPopup.h"
#include "shell/sound/SoundManager.h"
#include "town/BuildingTouchPopup.h"
#include "town/LandStoreModel.h"
#include "town/StoreBrakerModel.h"
#include "town/link/ITownHeroPopupsLink.h"
#include "town/link/ITownHeroesLink.h"
#include "town/link/ITownTutorialLink.h"
#include "town/view/StoreCellData.h"
#include "town/view/StoreImage.h"
#include "town/view/TapArea.h"
#include "town/view/Timer.h"

namespace View {

using Model::Land;
using UI::Layout::Bind;

void StoreCell::Awake()
{
    TapArea<UI::Button>(Bind<UI::Widget>(*this, "")).AddOnClick([this] { btnClickBackground(); });
    m_storeRegion = &Bind<UI::Widget>(*this, "StoreRegion");
    m_bottomPadding = &Bind<UI::Sprite>(*this, "StoreRegion/BottomPadding");

    // StoreImage is added at run time and draws through these three sprites, so they are handed
    // over before the cell shows any land.
    m_storeImage = &UI::Layout::BindObject(*this, "StoreRegion/StoreImage").AddComponent<StoreImage>();
    m_storeImage->Store = &Bind<UI::Sprite>(*this, "StoreRegion/StoreImage/Store");
    m_storeImage->Shopfront = &Bind<UI::Sprite>(*this, "StoreRegion/StoreImage/Shopfront");
    m_storeImage->Sign = &Bind<UI::Sprite>(*this, "StoreRegion/StoreImage/Sign");
    // A tap on the store picture acts on the land, while the background tap above only resets the
    // timing of the store breaker.
    TapArea<UI::Button>(*m_storeImage->Store).AddOnClick([this] { btnClick(); });

    m_entrance = &UI::Layout::BindObject(*this, "StoreRegion/Entrance");
    m_lblStoreName = &Bind<UI::Label>(*this, "StoreRegion/NamePlate/Name");
    SwitchMarker = &Bind<UI::Sprite>(*this, "StoreRegion/SwitchMarker").Owner();
    PieceFull = &Bind<UI::Sprite>(*this, "StoreRegion/PieceFull").Owner();

    ConstructionTimer = &UI::Layout::BindObject(*this, "StoreRegion/ConstructionTimer").AddComponent<Timer>();
    ConstructionTimer->Progress = &Bind<UI::Sprite>(*this, "StoreRegion/ConstructionTimer/Progress");
    ConstructionTimer->Progress->SetFill(UI::Sprite::FillDirection::Radial360);
    ConstructionTimer->Nidle = &Bind<UI::Sprite>(*this, "StoreRegion/ConstructionTimer/Nidle");
    ConstructionTimer->Label = &Bind<UI::Label>(*this, "StoreRegion/ConstructionTimer/Label/Text");

    auto& gem = Bind<UI::Sprite>(*this, "StoreRegion/CompleteButton");
    TapArea<QMViewController::QMButton>(gem).AddOnClick([this] { CompleteConstruction(); });
    CompleteButton = &gem.Owner();
    CompletePrice = &Bind<UI::Label>(*this, "StoreRegion/CompleteButton/CompletePrice");
}

QMViewController::IReuseCellData* StoreCell::Data() const
{
    return m_CellData.get();
}

void StoreCell::UpdateData(std::shared_ptr<QMViewController::IReuseCellData> data)
{
    // Data of another type becomes null here, and UpdateData then returns without drawing.
    m_CellData = std::dynamic_pointer_cast<StoreCellData>(data);
    UpdateData();
}

void StoreCell::Clear()
{
    m_CellData.reset();
    // With the index at -1, land() gives null, so updates and taps find no land to act on.
    m_curLandIndex = -1;
}

Land* StoreCell::land() const
{
    Model::LandStatus& lands = Model::LandStatus::Instance();
    // Null stands for a cell without a land, or an index outside the record; callers have to check
    // for it.
    return m_curLandIndex >= 0 && m_curLandIndex < lands.Count() ? &lands.getLand(m_curLandIndex) : nullptr;
}

void StoreCell::UpdateData()
{
    if (!m_CellData) {
        return;
    }
    m_CellData->updateData();
    m_lblStoreName->SetText(m_CellData->Name);
    const int index = m_CellData->Index();
    SwitchMarker->SetActive(Model::LandStatus::Instance().isSwitchStatus(index));
    // A cell may have shown another land before. Forgetting that land's state makes applyLook
    // treat a store or a broken store as a change and set its look.
    stateAsIKnow = Land::State::NotOpend;
    m_curLandIndex = index;
    applyLook();
    if (const Land* current = land()) {
        stateAsIKnow = current->getState();
    }
    // Forced, because two lands can have the same number of pieces and the plain check would then
    // keep the old mark.
    CheckPieceFullIndicator(true);
    CheckCompleteConstructionButton();
}

void StoreCell::applyLook()
{
    const Land* current = land();
    if (current == nullptr) {
        return;
    }
    m_storeImage->SetStoreClass(current->Store());
    const Land::State state = current->getState();
    if (state == Land::State::UnderContruction) {
        // The first picture covers progress below one half, the second starts at exactly 0.5. The
        // picture is set only when the step changes, though this runs every frame.
        const int step = current->ConstructionProgress() < 0.5f ? 1 : 2;
        if (step != m_constructionImageNumber) {
            m_storeImage->SetConstruction(step);
            m_constructionImageNumber = step;
        }
        stateAsIKnow = Land::State::UnderContruction;
        return;
    }
    // Zero means no construction picture. The frame that finds the construction over only removes
    // the picture; stateAsIKnow still says UnderContruction, so the next LateUpdate sees a change
    // and sets the finished look.
    if (m_constructionImageNumber != 0) {
        m_storeImage->SetConstruction(0);
        m_constructionImageNumber = 0;
        return;
    }
    if (state == stateAsIKnow) {
        return;
    }
    if (state == Land::State::BrokenStore) {
        m_storeImage->SetBroken(true);
    } else if (state == Land::State::Store) {
        // Asked before SetBroken clears the answer. The check is forced because a repair changes
        // the land's state but not its number of pieces.
        if (m_storeImage->IsBroken()) {
            CheckPieceFullIndicator(true);
        }
        m_storeImage->SetBroken(false);
    }
    stateAsIKnow = state;
}

void StoreCell::CheckPieceFullIndicator(bool force)
{
    const Land* current = land();
    // A negative store number has no piece record to look up.
    if (current == nullptr || current->Store() < 0) {
        PieceFull->SetActive(false);
        return;
    }
    const std::int64_t pieces = Model::ZadaradeveStatus::Instance().getStatus(current->Store()).Piece.Value();
    // The plain check watches only the pieces, so a change of land or state needs force.
    if (!force && pieces == befPieces) {
        return;
    }
    befPieces = pieces;
    // The mark needs both a finished, unbroken store and enough pieces for one craft.
    PieceFull->SetActive(
        current->getState() == Land::State::Store && pieces >= Model::TownHeroesLink->CraftPieceCost(current->Store()));
}

int StoreCell::CompleteConstructionPrice(int remainSeconds)
{
    // Even with no time left the price is one stone, so completing is never free.
    if (remainSeconds <= 0) {
        return 1;
    }
    // Rounds up, so a started unit costs a full stone: if SecondsPerGem were 60, 60 seconds would
    // cost 1 and 61 would cost 2.
    return (remainSeconds + SecondsPerGem - 1) / SecondsPerGem;
}

int StoreCell::CompleteConstructionPrice() const
{
    const Land* current = land();
    return CompleteConstructionPrice(current != nullptr ? current->RemainSecond() : 0);
}

std::string StoreCell::TimerText(int remainSeconds)
{
    // Minutes and seconds get at least two digits, and minutes do not roll over into hours: 125
    // gives 02:05 and 3725 gives 62:05.
    return Platform::StringFormat::Format("{0:0#}:{1:0#}", {remainSeconds / 60, remainSeconds % 60});
}

void StoreCell::CheckCompleteConstructionButton()
{
    // During the tutorial the button is left in whatever state it has.
    if (Model::TownTutorialLink->IsTutorial()) {
        return;
    }
    const Land* current = land();
    const bool building = current != nullptr && current->getState() == Land::State::UnderContruction;
    CompleteButton->SetActive(building);
    if (!building) {
        return;
    }
    const int price = CompleteConstructionPrice();
    // LateUpdate comes here every frame of a construction, so the text is rewritten only when the
    // price moves.
    if (price != m_completePriceAsIKnow) {
        m_completePriceAsIKnow = price;
        CompletePrice->SetText(Platform::StringFormat::Format("{0:#,###}", {price}));
    }
}

void StoreCell::CompleteConstruction()
{
    const int price = CompleteConstructionPrice();
    // With too few stones the question is not even shown.
    if (Model::CommonStatus::Instance().MagicStone.Value() < price) {
        return;
    }
    // The question can outlive the cell, so the answer goes through a weak reference and is
    // dropped if the cell is gone.
    Engine::WeakRef<StoreCell> self(this);
    YesOrNoPopup::Show(
        Model::TextManager::Instance().Get(CompleteQuestionKey, price),
        [self] {
            if (StoreCell* cell = self.Get()) {
                cell->completeNow();
            }
        },
        nullptr);
}

void StoreCell::completeNow()
{
    Land* current = land();
    // The construction may have ended by itself while the question was open; then nothing is
    // charged.
    if (current == nullptr || current->getState() != Land::State::UnderContruction) {
        return;
    }
    // Asked again: the construction went on while the question was open.
    const int price = CompleteConstructionPrice();
    Model::CommonStatus& common = Model::CommonStatus::Instance();
    if (common.MagicStone.Value() < price) {
        return;
    }
    common.MagicStone.Sub(price);
    // The extra second covers a fraction that the whole-second count may leave out, so the
    // construction passes its end.
    current->doConstruction(static_cast<float>(current->RemainSecond() + 1));
    CheckCompleteConstructionButton();
    CheckPieceFullIndicator(true);
    // The check above returns early in the tutorial, so the button is hidden here in either case.
    CompleteButton->SetActive(false);
}

void StoreCell::HideStore(bool hide)
{
    m_hidden = hide;
    // Only the inner region is switched off; the cell's own object stays active and keeps its
    // place.
    m_storeRegion->Owner().SetActive(!hide);
}

void StoreCell::btnClick()
{
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlaySound(SoundType::ButtonClick);
    }
    Land* current = land();
    if (current == nullptr) {
        return;
    }
    const int tutorial = Model::CommonStatus::Instance().TutorialState();
    const Land::State state = current->getState();
    const int type = current->Store();
    // Tutorial stages come first and override the usual meaning of a tap. In this one only a store
    // under construction responds.
    if (tutorial == TutorialStoreConstruction) {
        if (state == Land::State::UnderContruction) {
            BuildingTouchPopup::Open(type);
        }
        return;
    }
    // This stage opens the popup for store 0, whichever store was tapped.
    if (tutorial == TutorialStoreUpgrade) {
        Model::TownHeroPopupsLink->ShowStoreUpgradePopup(0);
        return;
    }
    // Other stages before TutorialPayForPiece ignore the tap; from that stage on the normal rules
    // below apply.
    if (tutorial < TutorialPayForPiece) {
        return;
    }
    // A tap on a broken store only repairs it, even in switch mode; a further tap is needed for
    // anything else. applyLook shows the repair at once instead of in the next LateUpdate.
    if (state == Land::State::BrokenStore) {
        current->setState(Land::State::Store);
        applyLook();
        return;
    }
    if (Model::LandStoreModel::Instance().IsSwitchMode()) {
        const int index = m_CellData->Index();
        // A true result refreshes all the grid's cells, a false one only this cell's mark.
        if (Model::LandStatus::Instance().ChangeAndTestSwitchStatus(index)) {
            if (Grid != nullptr) {
                Grid->UpdateAllCellData();
            }
        } else {
            SwitchMarker->SetActive(Model::LandStatus::Instance().isSwitchStatus(index));
        }
        Model::StoreBrakerModel::Instance().ResetTiming();
        return;
    }
    // Any state other than construction leads to the upgrade popup, as broken stores have already
    // been dealt with.
    if (state != Land::State::UnderContruction) {
        Model::TownHeroPopupsLink->ShowStoreUpgradePopup(type);
        Model::StoreBrakerModel::Instance().ResetTiming();
        return;
    }
    BuildingTouchPopup::Open(type);
}

void StoreCell::btnClickBackground()
{
    Model::StoreBrakerModel::Instance().ResetTiming();
}

void StoreCell::LateUpdate()
{
    // One-time layout, done on the first LateUpdate rather than in Awake. A Grid set beforehand is
    // kept; otherwise it is looked up on the parent.
    if (!m_isInitialized) {
        m_isInitialized = true;
        if (Grid == nullptr && GetTransform().Parent() != nullptr) {
            Grid = GetTransform().Parent()->Owner().GetComponent<QMViewController::UIReuseGrid>();
        }
        m_storeRegion->GetTransform().SetLocalPosition({0, ResolutionHelper::StorePositionY(), 0});
        m_storeRegion->SetWidth(ResolutionHelper::StoreWidth);
        m_bottomPadding->GetTransform().SetLocalPosition({0,
            static_cast<float>(ResolutionHelper::StoreBottomImageHeight - ResolutionHelper::StoreBottomPadding), 0});
        m_bottomPadding->SetDimensions(ResolutionHelper::StoreWidth, ResolutionHelper::StoreBottomImageHeight);
        m_constructionImageNumber = 0;
    }
    if (m_CellData) {
        applyLook();
    }
    const Land* current = land();
    if (current == nullptr || current->getState() != Land::State::UnderContruction) {
        // A timer still active here means the construction has just ended or the cell has changed
        // lands, so the button is updated once rather than every frame.
        if (ConstructionTimer->Owner().ActiveSelf()) {
            ConstructionTimer->Owner().SetActive(false);
            CheckCompleteConstructionButton();
        }
        // Pieces can be gained at any time, so the mark is checked each frame, cheaply while the
        // count stays the same.
        CheckPieceFullIndicator(false);
        return;
    }
    ConstructionTimer->Owner().SetActive(true);
    ConstructionTimer->setLabel(TimerText(current->RemainSecond()));
    ConstructionTimer->setProgress(current->ConstructionProgress());
    CheckCompleteConstructionButton();
    const int building = m_storeImage->height();
    const Engine::Vector3 at = CompleteButton->GetTransform().LocalPosition();
    // The button follows the height of the picture: at a height of 300 it sits at 250 in the first
    // half of the construction and at 150 in the second.
    const float y
        = current->ConstructionProgress() < 0.5f ? static_cast<float>(building - 50) : static_cast<float>(building) / 2;
    CompleteButton->GetTransform().SetLocalPosition({at.x, y, at.z});
}

} // namespace View
