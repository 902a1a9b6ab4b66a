/*
 * Returns its own copy of the found text or of the key.
 */
#include "data/tables/TableText.h"

#include "data/text/TextManager.h"

namespace Model {

std::string TableText(const std::string& key)
{
    return TextManager::Instance().Find(key).value_or(key);
}

} // namespace Model
