#include "framework/link/LinkSlot.h"

#include <algorithm>
#include <mutex>

#include "platform/log/Log.h"

namespace QMModel {
namespace {

// Slots are static objects of many files; the list is made on first use so it exists before any of them.
struct SlotList {
    std::mutex lock;
    std::vector<const LinkSlotBase*> slots;
};

SlotList& slotList()
{
    static SlotList list;
    return list;
}

} // namespace

LinkSlotBase::LinkSlotBase(std::string name)
    : m_name(std::move(name))
{
    SlotList& list = slotList();
    const std::lock_guard<std::mutex> guard(list.lock);
    list.slots.push_back(this);
}

LinkSlotBase::~LinkSlotBase()
{
    SlotList& list = slotList();
    const std::lock_guard<std::mutex> guard(list.lock);
    std::erase(list.slots, this);
}

const std::vector<const LinkSlotBase*>& LinkSlotBase::All()
{
    return slotList().slots;
}

NullLink::NullLink(std::string_view subsystem)
    : m_subsystem(subsystem)
{
}

void NullLink::Absent() const
{
    if (!m_logged.exchange(true, std::memory_order_relaxed)) {
        Platform::Log::Info(m_subsystem + " is not in this build: its links give their neutral answers");
    }
}

} // namespace QMModel
