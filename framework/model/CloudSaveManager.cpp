#include "framework/model/CloudSaveManager.h"

namespace QMModel {

bool CloudSaveManager::CanUseCloud()
{
    return false;
}

bool CloudSaveManager::SaveRequest(std::span<const std::uint8_t>, bool)
{
    return false;
}

bool CloudSaveManager::LoadRequest()
{
    return false;
}

void CloudSaveManager::SavePeriodicaly() { }

} // namespace QMModel
