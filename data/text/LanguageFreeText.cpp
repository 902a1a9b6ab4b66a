/*
 * Passes each request to TextManager with the object's own row index, which the first successful
 * lookup fills so that later calls skip the key search.
 */
#include "data/text/LanguageFreeText.h"

#include "data/text/TextManager.h"

namespace Model {

LanguageFreeText::LanguageFreeText(std::string key)
    : m_key(std::move(key))
{
}

std::string LanguageFreeText::Get()
{
    return TextManager::Instance().Get(m_index, m_key);
}

std::string LanguageFreeText::Get(const Platform::FormatArg& arg)
{
    return TextManager::Instance().Get(m_index, m_key, arg);
}

std::string LanguageFreeText::Get(std::span<const Platform::FormatArg> args)
{
    return TextManager::Instance().Get(m_index, m_key, args);
}

std::string LanguageFreeText::Get(std::initializer_list<Platform::FormatArg> args)
{
    return Get(std::span<const Platform::FormatArg>(args.begin(), args.size()));
}

LanguageFreeText::operator std::string() const
{
    // The lookup writes to the index, which a const object does not allow.
    LanguageFreeText copy = *this;
    return copy.Get();
}

} // namespace Model
