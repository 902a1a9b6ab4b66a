#include "data/tables/TableText.h"

#include "framework/model/GameHooks.h"

namespace Model {

std::string TableText(const std::string& key)
{
    const auto& getText = QMModel::GameHooks::GetText;
    return getText ? getText(key) : key;
}

} // namespace Model
