/*
 * Keeps the process's one Device in a function-local ServiceLocator that both the getter and the
 * setter go through.
 */
#include "platform/device/Device.h"

#include "platform/ServiceLocator.h"

namespace Platform {
namespace {

ServiceLocator<Device>& locator()
{
    static ServiceLocator<Device> device("device", nullptr);
    return device;
}

} // namespace

Device& Device::Instance()
{
    return locator().Instance();
}

void Device::SetInstance(std::unique_ptr<Device> device)
{
    locator().Install(std::move(device));
}

} // namespace Platform
