#include "tests/raid/RaidViewFixture.h"

#include <gtest/gtest.h>

#include "data/CommonStatus.h"
#include "framework/view/QMButton.h"
#include "raid/view/RaidPrefabs.h"
#include "shell/popup/PopupManager.h"

namespace RaidTest {

RaidViewFixture::RaidViewFixture()
{
    View::RaidPrefabs::Register();
}

RaidViewFixture::~RaidViewFixture() = default;

Engine::GameObject& RaidViewFixture::Open(PopupEnums::PopupType type)
{
    Engine::GameObject* object = View::PopupManager::instance().CreatePopup(type, PopupEnums::PopupAddType::Overlap);
    if (object == nullptr) {
        throw std::runtime_error("the popup cannot be made");
    }
    Settle();
    return *object;
}

bool RaidViewFixture::Shown(Engine::GameObject& root, const std::string& name)
{
    return Find(root, name).ActiveInHierarchy();
}

bool RaidViewFixture::Enabled(Engine::GameObject& root, const std::string& name)
{
    return ButtonOf(root, name).IsButtonEnabled();
}

void RaidViewFixture::SetGems(std::int64_t gems)
{
    Model::CommonStatus::Instance().MagicStone.SetValue(gems);
}

void RaidViewFixture::SetTickets(std::int64_t tickets)
{
    Model::CommonStatus::Instance().WorldRaidTicket.SetValue(tickets);
}

} // namespace RaidTest
