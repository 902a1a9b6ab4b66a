/*
 * Keeps the town's tower button in step with the player's progress and keys. Attach hangs the
 * badge on the button and adds this component, Start takes over the parts the badge has bound, and
 * Refresh then runs on every fixed step to lock or open the button.
 */
#include "tower/view/BattleTowerEntranceButton.h"

#include <string>

#include "data/BattleTowerStatus.h"
#include "data/CommonStatus.h"
#include "data/view/layout/LayoutBuilder.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "town/panel/ControllPanel.h"

namespace View {
namespace {

// The badge's own view: it binds its parts for the button it sits on.
class BattleTowerKeyBadge final : public Engine::Component {
public:
    Engine::GameObject* Keys = nullptr;
    UI::Label* RemainKeys = nullptr;
    Engine::GameObject* Message = nullptr;

protected:
    void Awake() override
    {
        Keys = &UI::Layout::BindObject(*this, "Keys");
        RemainKeys = &UI::Layout::Bind<UI::Label>(*this, "Keys/RemainKeys");
        Message = &UI::Layout::BindObject(*this, "Message");
    }
};

} // namespace

void BattleTowerEntranceButton::RegisterTemplate()
{
    // Start looks for this component on the badge; without it the parts stay null and Refresh
    // returns without doing anything.
    Layout::Register(BadgePath, [](Engine::GameObject& root) { root.AddComponent<BattleTowerKeyBadge>(); });
}

BattleTowerEntranceButton* BattleTowerEntranceButton::Attach(Engine::GameObject& button)
{
    const Engine::Prefab* prefab = Engine::Resources::LoadPrefab(BadgePath);
    // With no badge prefab the town's button is left exactly as it was, and the caller gets null.
    if (prefab == nullptr) {
        return nullptr;
    }
    Engine::GameObject& badge = prefab->Instantiate(&button.GetTransform());
    badge.SetName("KeyBadge");
    auto& entrance = button.AddComponent<BattleTowerEntranceButton>();
    entrance.m_button = button.GetComponent<QMViewController::QMButton>();
    entrance.m_badge = &badge;
    return &entrance;
}

void BattleTowerEntranceButton::Start()
{
    // The badge has bound its parts by now: the town scene wakes everything before anything starts.
    if (auto* parts = m_badge != nullptr ? m_badge->GetComponent<BattleTowerKeyBadge>() : nullptr) {
        Keys = parts->Keys;
        RemainKeys = parts->RemainKeys;
        Message = parts->Message;
    }
    Refresh();
}

void BattleTowerEntranceButton::FixedUpdate()
{
    Refresh();
}

void BattleTowerEntranceButton::Refresh()
{
    // Holds until Start has copied the parts, and for good on an object that has no QMButton.
    if (Keys == nullptr || Message == nullptr || m_button == nullptr) {
        return;
    }
    const QMModel::SecValueInt32* floor = Model::CommonStatus::DungeonFloor(0);
    // A missing floor value counts as not reached, so the button stays locked.
    if (floor == nullptr || floor->Value() < ControllPanel::BattleTowerFloor) {
        m_button->SetEnable(false);
        Keys->SetActive(false);
        Message->SetActive(true);
        // The badge shows the count again once the button opens.
        remainKey = -1;
        return;
    }
    m_button->SetEnable(true);
    Message->SetActive(false);
    const std::int32_t keys = Model::BattleTowerStatus::Instance().KeyQuantity.Value();
    // The text is written only when the count changes, as this runs on every fixed step. The
    // starting -1 matches no real count, so the first pass fills the badge, and a count of 0 hides
    // it.
    if (keys != remainKey) {
        remainKey = keys;
        RemainKeys->SetText(std::to_string(keys));
        Keys->SetActive(keys > 0);
    }
}

} // namespace View
