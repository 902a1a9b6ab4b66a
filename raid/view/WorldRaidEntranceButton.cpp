/*
 * Shows in the town whether the world raid is open and how many tickets are left. Awake binds the
 * template's parts, which must exist before Start hangs the object under the town panel's raid
 * button and calls refresh. From then on each FixedUpdate polls the models again, so a change of
 * floor or tickets shows without any event.
 */
#include "raid/view/WorldRaidEntranceButton.h"

#include "data/CommonStatus.h"
#include "data/view/layout/LayoutBuilder.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "town/panel/ControllPanel.h"

namespace View {

void WorldRaidEntranceButton::RegisterTemplate()
{
    Layout::Register(TemplatePath, [](Engine::GameObject& root) { root.AddComponent<WorldRaidEntranceButton>(); });
}

void WorldRaidEntranceButton::Awake()
{
    Tickets = &UI::Layout::BindObject(*this, "Tickets");
    RemainTickets = &UI::Layout::Bind<UI::Label>(*this, "Tickets/RemainTickets");
    Message = &UI::Layout::BindObject(*this, "Message");
}

void WorldRaidEntranceButton::Start()
{
    // With no panel or no raid button on it, the object stays where it is and m_button stays null,
    // which refresh allows for.
    if (ControllPanel* panel = ControllPanel::Instance(); panel != nullptr && panel->WorldRaidButton != nullptr) {
        Engine::Transform& transform = GetTransform();
        transform.SetParent(&panel->WorldRaidButton->GetTransform());
        transform.SetLocalPosition({});
        transform.SetLocalScale({1, 1, 1});
        m_button = panel->WorldRaidButton->GetComponent<QMViewController::QMButton>();
    }
    refresh();
}

void WorldRaidEntranceButton::FixedUpdate()
{
    refresh();
}

void WorldRaidEntranceButton::refresh()
{
    const Model::CommonStatus& common = Model::CommonStatus::Instance();
    const QMModel::SecValueInt32* floor = Model::CommonStatus::DungeonFloor(0);
    const bool open = floor != nullptr && floor->Value() >= OpenFloor;
    if (m_button != nullptr) {
        m_button->SetEnable(open);
    }
    Message->SetActive(!open);
    if (!open) {
        Tickets->SetActive(false);
        // Forgets the drawn count, so reopening redraws the badge hidden above: with 3 tickets
        // before and after, 3 differs from -1 and the badge returns.
        remainTicket = -1;
        return;
    }
    const std::int64_t tickets = common.WorldRaidTicket.Value();
    if (tickets != remainTicket) {
        remainTicket = tickets;
        Tickets->SetActive(tickets != 0);
        RemainTickets->SetText(std::to_string(tickets));
    }
}

} // namespace View
