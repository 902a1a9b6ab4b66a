/*
 * Resolves the stored keys through TableText on each call, so a replaced key takes effect at once.
 */
#include "data/tables/RowText.h"

#include "data/tables/TableText.h"

namespace Model {

std::string RowText::Name() const
{
    return TableText(m_nameKey);
}

std::string RowText::Desc() const
{
    return TableText(m_descKey);
}

} // namespace Model
