/*
 * Sizes and places the road ends, grass strips and closing decorations from the store count and
 * the widths in ResolutionHelper, and takes each end road's sprite from its slot. Awake binds the
 * pictures, Start sizes them and registers CheckRoadChanged with LandStoreModel, and layOut does
 * the positioning. StoreCount and the two cached levels hold what was last applied, so
 * CheckRoadChanged redoes only what differs.
 */
#include "town/view/VillageEntranceView.h"

#include "data/LandStatus.h"
#include "data/RoadStatus.h"
#include "engine/GameObject.h"
#include "engine/WeakRef.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "shell/ResolutionHelper.h"
#include "town/LandStoreModel.h"
#include "town/RoadModel.h"

namespace View {
namespace {

Engine::WeakRef<VillageEntranceView> s_instance;

} // namespace

VillageEntranceView* VillageEntranceView::Instance()
{
    return s_instance.Get();
}

void VillageEntranceView::Awake()
{
    Bottom = &UI::Layout::Bind<UI::Sprite>(*this, "Bottom");
    Road = &UI::Layout::Bind<UI::Sprite>(*this, "Road");
    Top = &UI::Layout::Bind<UI::Sprite>(*this, "Top");
    RoadLast = &UI::Layout::Bind<UI::Sprite>(*this, "RoadLast");
    // Only the owning objects are kept, because layOut moves these decorations without resizing
    // them.
    LastTopDeco = &UI::Layout::Bind<UI::Sprite>(*this, "LastTopDeco").Owner();
    LastBottomDeco = &UI::Layout::Bind<UI::Sprite>(*this, "LastBottomDeco").Owner();
}

void VillageEntranceView::Start()
{
    s_instance = Engine::WeakRef<VillageEntranceView>(this);
    StoreCount = Model::LandStatus::Instance().Count();
    const float screen = ResolutionHelper::ScreenHeight;
    if (auto* own = Owner().GetComponent<UI::Widget>()) {
        own->SetDimensions(ResolutionHelper::StoreStartPositionX(), static_cast<int>(screen));
    }
    GetTransform().SetLocalPosition({0, -screen, 0});
    Bottom->MakePixelPerfect();
    Top->MakePixelPerfect();
    Road->MakePixelPerfect();
    Road->GetTransform().SetLocalScale({RoadStretch, 1, 1});
    Road->GetTransform().SetLocalPosition({0, 0, 0});
    Road->SetWidth(ResolutionHelper::StoreStartPositionX());
    // layOut reads the road's height to place Top, so the road is sized first.
    layOut();
    // With -1 no level counts as drawn, so the check below sets both sprite names; without roads
    // it returns early and a later call does it.
    firstRoadLevel = -1;
    lastRoadLevel = -1;
    CheckRoadChanged();
    Model::LandStoreModel::Instance().registBuyStoreStakeHolder(
        {this, "CheckRoadChanged", [this] { CheckRoadChanged(); }});
}

void VillageEntranceView::OnDestroy()
{
    Model::LandStoreModel::Instance().registBuyStoreStakeHolder({this, "CheckRoadChanged", [] {}});
    // Another view may have taken the slot in its own Start, and its reference must stay.
    if (s_instance.Get() == this) {
        s_instance = {};
    }
}

void VillageEntranceView::layOut()
{
    const int s = ResolutionHelper::StoreStartPositionX();
    const int w = ResolutionHelper::StoreWidth;
    const int l = ResolutionHelper::VillageLastSpace;
    // With s = 1000, w = 300, l = 200 and 4 stores, e is 2400: the decorations go to 2410, and the
    // last road starts at 1900, where the fourth store begins. Its width of 800 ends it at 2700,
    // equal to the grass width e + w.
    const int e = s + StoreCount * w + l;
    const auto endDeco = static_cast<float>(e + 10);
    for (Engine::GameObject* deco : {LastTopDeco, LastBottomDeco}) {
        const Engine::Vector3 at = deco->GetTransform().LocalPosition();
        deco->GetTransform().SetLocalPosition({endDeco, at.y, at.z});
    }
    const Engine::Vector3 last = RoadLast->GetTransform().LocalPosition();
    RoadLast->GetTransform().SetLocalPosition({static_cast<float>(e - l - w), last.y, last.z});
    RoadLast->SetWidth(l + 2 * w);
    Bottom->GetTransform().SetLocalPosition({0, 0, 0});
    Bottom->SetWidth(e + w);
    Top->GetTransform().SetLocalPosition({0, static_cast<float>(Road->Height()), 0});
    Top->SetWidth(e + w);
}

void VillageEntranceView::UpdateAll()
{
    layOut();
    // layOut leaves the entrance road's width alone, so it is renewed here.
    Road->SetWidth(ResolutionHelper::StoreStartPositionX());
}

void VillageEntranceView::CheckRoadChanged()
{
    const int lands = Model::LandStatus::Instance().Count();
    if (lands != StoreCount) {
        StoreCount = lands;
        layOut();
    }
    Model::RoadStatus& roads = Model::RoadStatus::Instance();
    if (roads.Count() == 0) {
        return;
    }
    Model::RoadModel& model = Model::RoadModel::Instance();
    const int first = roads.getRoad(0).Level.Value();
    if (first != firstRoadLevel) {
        Road->SetSpriteName(model.getSpriteName(0));
        firstRoadLevel = first;
    }
    // With a single road, both ends read slot 0.
    const int lastIndex = roads.Count() - 1;
    const int last = roads.getRoad(lastIndex).Level.Value();
    if (last != lastRoadLevel) {
        RoadLast->SetSpriteName(model.getSpriteName(lastIndex));
        lastRoadLevel = last;
    }
}

} // namespace View
