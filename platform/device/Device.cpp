#include "platform/device/Device.h"

#include <stdexcept>

namespace Platform {
namespace {

std::unique_ptr<Device>& installed()
{
    static std::unique_ptr<Device> device;
    return device;
}

} // namespace

Device& Device::Instance()
{
    auto& device = installed();
    if (!device) {
        throw std::logic_error("No device installed");
    }
    return *device;
}

void Device::SetInstance(std::unique_ptr<Device> device)
{
    installed() = std::move(device);
}

} // namespace Platform
