/*
 * Holds the process-wide store behind one locator, whose default refuses every purchase as
 * Unavailable.
 */
#include "platform/store/Store.h"

#include "platform/ServiceLocator.h"
#include "platform/store/DesktopStore.h"

namespace Platform {
namespace {

ServiceLocator<Store>& locator()
{
    // The default ignores store.mode; approving or cancelling needs a DesktopStore installed
    // through SetInstance.
    static ServiceLocator<Store> store("store",
        []() -> std::unique_ptr<Store> { return std::make_unique<DesktopStore>(DesktopStore::Mode::Unavailable); });
    return store;
}

} // namespace

Store& Store::Instance()
{
    return locator().Instance();
}

void Store::SetInstance(std::unique_ptr<Store> store)
{
    locator().Install(std::move(store));
}

} // namespace Platform
