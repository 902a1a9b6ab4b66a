#include "town/view/RoadUpgradePopup.h"

#include "data/RoadStatus.h"
#include "data/text/TextManager.h"
#include "engine/Resources.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "platform/text/StringFormat.h"
#include "shell/popup/PopupPrefabs.h"
#include "town/RoadModel.h"
#include "town/view/RoadViewController.h"
#include "town/view/TownArt.h"
#include "town/view/VillageEntranceView.h"

namespace View {
namespace {

constexpr UI::Colour Ink{0.29f, 0.2f, 0.06f, 1};

UI::Sprite& roadPicture(Engine::GameObject& body, const std::string& name, float x)
{
    Engine::GameObject& object = PopupPrefabs::Child(body, name);
    object.GetTransform().SetLocalPosition({x, 40, 0});
    auto& sprite = object.AddComponent<UI::Sprite>();
    sprite.SetAtlas(TownArt::Atlas);
    sprite.SetDepth(3);
    return sprite;
}

UI::Label& text(Engine::GameObject& body, const std::string& name, float x, float y, int size)
{
    UI::Label& label = PopupPrefabs::AddLabel(body, name, size, Ink, 260);
    label.GetTransform().SetLocalPosition({x, y, 0});
    return label;
}

void build(Engine::GameObject& root)
{
    Engine::GameObject& body = PopupPrefabs::MakeFrame(root, 640, 520);
    auto& popup = root.AddComponent<RoadUpgradePopup>();
    popup.leftImage = &roadPicture(body, "LeftImage", -140);
    popup.rightImage = &roadPicture(body, "RightImage", 140);
    auto& arrow = PopupPrefabs::Child(body, "Arrow").AddComponent<UI::Sprite>();
    arrow.SetSpriteName("ui_upgrade_arrow");
    arrow.MakePixelPerfect();
    arrow.GetTransform().SetLocalPosition({0, 40, 0});
    arrow.SetDepth(3);
    popup.leftLevel = &text(body, "LeftLevel", -140, 218, 30);
    popup.rightLevel = &text(body, "RightLevel", 140, 218, 30);
    popup.leftScore = &text(body, "LeftScore", -140, -138, 24);
    popup.rightScore = &text(body, "RightScore", 140, -138, 24);
    // The upgrade button's caption is the price.
    PopupPrefabs::AddButton(body, "UpgradeButton", PopupPrefabs::ConfirmButtonSprite, -140, -206, "", true,
        [&popup] { popup.btnUpgrade(); });
    popup.Price = PopupPrefabs::FindLabel(*PopupPrefabs::FindChild(body, "UpgradeButton"), "Caption");
    PopupPrefabs::AddButton(body, "CloseButton", PopupPrefabs::CancelButtonSprite, 140, -206, "PopupClose", false,
        [&popup] { popup.ClosePopup(); });
}

} // namespace

void RoadUpgradePopup::RegisterPrefab()
{
    const std::string path = PopupEnums::PopupPath(PopupEnums::PopupType::RoadUpgradePopup);
    if (Engine::Resources::LoadPrefab(path) == nullptr) {
        Engine::Resources::RegisterPrefab(path, build);
    }
}

void RoadUpgradePopup::InitializePopup()
{
    StandardSetup();
}

int RoadUpgradePopup::FindTarget()
{
    Model::RoadStatus& roads = Model::RoadStatus::Instance();
    int target = -1;
    int lowest = 0;
    for (int i = 0; i < roads.Count(); ++i) {
        const int level = roads.getRoad(i).Level.Value();
        if (target == -1 || level < lowest) {
            target = i;
            lowest = level;
        }
    }
    if (target == -1 || lowest >= Model::RoadModel::Instance().RoadLevels() - 1) {
        return -1;
    }
    return target;
}

void RoadUpgradePopup::Redraw()
{
    Model::RoadModel& model = Model::RoadModel::Instance();
    Model::TextManager& texts = Model::TextManager::Instance();
    m_minLevelRoadIndex = FindTarget();
    int left = model.RoadLevels() - 2;
    if (m_minLevelRoadIndex >= 0) {
        const Model::Road& road = Model::RoadStatus::Instance().getRoad(m_minLevelRoadIndex);
        left = road.Level.Value();
        Price->SetText(Platform::StringFormat::Format("{0:#,###}", {model.UpgradePrice(road)}));
    } else {
        Price->SetText("-");
    }
    const Model::RoadData& now = model.getData(left);
    const Model::RoadData& next = model.getData(left + 1);
    leftImage->SetSpriteName(now.Skin);
    leftImage->MakePixelPerfect();
    rightImage->SetSpriteName(next.Skin);
    rightImage->MakePixelPerfect();
    leftLevel->SetText(Platform::StringFormat::Format("Lv.{0}", {left + 1}));
    rightLevel->SetText(Platform::StringFormat::Format("Lv.{0}", {left + 2}));
    leftScore->SetText(texts.Get(DecoScoreKey, now.DecorationScore.Value()));
    rightScore->SetText(texts.Get(DecoScoreKey, next.DecorationScore.Value()));
}

void RoadUpgradePopup::btnUpgrade()
{
    if (m_minLevelRoadIndex < 0) {
        return;
    }
    const int upgraded = m_minLevelRoadIndex;
    if (!Model::RoadModel::Instance().tryUpgrade(Model::RoadStatus::Instance().getRoad(upgraded))) {
        return;
    }
    if (VillageEntranceView* entrance = VillageEntranceView::Instance()) {
        entrance->CheckRoadChanged();
    }
    if (RoadViewController* roads = RoadViewController::Instance()) {
        roads->UpgradedRoadCell(upgraded);
    }
    Redraw();
}

} // namespace View
