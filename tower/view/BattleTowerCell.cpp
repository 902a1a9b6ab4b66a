/*
 * Shows one floor of the tower's list in a cell that the scroll view reuses for different floors.
 * UpdateData paints the cell from its data and links the data back to it, Clear undoes that link,
 * and SetSparkle adds the opening effect on top. Touches are passed on to the scroll view.
 */
#include "tower/view/BattleTowerCell.h"

#include "data/text/TextManager.h"
#include "data/view/layout/LayoutBuilder.h"
#include "engine/GameObject.h"
#include "engine/ui/Colour.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "tower/BattleTowerModel.h"
#include "tower/view/BattleTowerCellData.h"
#include "tower/view/BattleTowerScrollView.h"

namespace View {

void BattleTowerCell::RegisterTemplate()
{
    Layout::Register(PrefabPath, [](Engine::GameObject& root) { root.AddComponent<BattleTowerCell>(); });
}

void BattleTowerCell::Awake()
{
    using UI::Layout::Bind;
    Image = &Bind<UI::Sprite>(*this, "Plate/Image");
    Floor = &Bind<UI::Label>(*this, "Plate/Floor");
    SparkleEffect = &UI::Layout::BindObject(*this, "Plate/SparkleEffect");
    ParticleEffect = &UI::Layout::BindObject(*this, "Plate/ParticleEffect");
    NewOpenTween = &Bind<UI::TweenAlpha>(*this, "Plate/SparkleEffect");
    Bind<QMViewController::QMButton>(*this, "Plate/Image").AddOnClick([this] { Touch(); });
}

BattleTowerCellData* BattleTowerCell::data() const
{
    return dynamic_cast<BattleTowerCellData*>(Data());
}

void BattleTowerCell::Clear()
{
    if (BattleTowerCellData* floor = data()) {
        // Another cell may have taken this floor over by now; its link must stay.
        if (floor->Parent == this) {
            floor->Parent = nullptr;
        }
    }
    UIReuseScrollViewCell::Clear();
}

void BattleTowerCell::UpdateData()
{
    BattleTowerCellData* floor = data();
    if (floor == nullptr) {
        return;
    }
    floor->Parent = this;
    // A reused cell may still carry the sparkle and grey of its previous floor, so both are reset.
    // SetSparkle must therefore come after UpdateData, or its effect is wiped.
    SparkleEffect->SetActive(false);
    ParticleEffect->SetActive(false);
    NewOpenTween->SetEnabled(false);
    Image->SetSpriteName(floor->SpriteName());
    Image->SetColour(UI::Colour::White());
    Model::TextManager& texts = Model::TextManager::Instance();
    // Floors count from 0 but are shown from 1: with 50 floors, floor 49 reads as 50, and floor 50
    // gets the text for floors to come.
    Floor->SetText(floor->Floor() >= Model::BattleTowerModel::Instance().MaxFloor()
            ? texts.Get("BattleTowerWillUpdate")
            : texts.Get("BattleTowerInfoFloor", floor->Floor() + 1));
}

void BattleTowerCell::SetSparkle()
{
    SparkleEffect->SetActive(true);
    ParticleEffect->SetActive(true);
    Image->SetColour(UI::Colour{SparkleGrey, SparkleGrey, SparkleGrey, 1});
    NewOpenTween->SetEnabled(true);
    NewOpenTween->ResetToBeginning();
    NewOpenTween->PlayForward();
}

// Makes no check that the floor is open; the scroll view receives closed floors too.
void BattleTowerCell::Touch()
{
    BattleTowerCellData* floor = data();
    if (floor != nullptr && BattleTowerScrollView::Instance() != nullptr) {
        BattleTowerScrollView::Instance()->CellSelected(*floor);
    }
}

} // namespace View
