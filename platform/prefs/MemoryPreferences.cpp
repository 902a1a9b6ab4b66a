/*
 * Keeps preferences in a sorted map from key to a variant of int, float or string. The typed
 * getters share one lookup that gives null for an absent key and for another type alike, so both
 * cases end in the default. Setters replace value and type together.
 */
#include "platform/prefs/MemoryPreferences.h"

namespace Platform {

template <class T> const T* MemoryPreferences::find(std::string_view key) const
{
    const auto it = m_values.find(key);
    // The variant is not converted: after SetInt("a", 3), GetFloat("a", 1) gives 1.
    return it == m_values.end() ? nullptr : std::get_if<T>(&it->second);
}

bool MemoryPreferences::HasKey(std::string_view key) const
{
    // True whatever the type, so a key can exist while a getter still returns its default.
    return m_values.find(key) != m_values.end();
}

int MemoryPreferences::GetInt(std::string_view key, int defaultValue) const
{
    const int* value = find<int>(key);
    return value ? *value : defaultValue;
}

float MemoryPreferences::GetFloat(std::string_view key, float defaultValue) const
{
    const float* value = find<float>(key);
    return value ? *value : defaultValue;
}

std::string MemoryPreferences::GetString(std::string_view key, std::string_view defaultValue) const
{
    const std::string* value = find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void MemoryPreferences::SetInt(std::string_view key, int value)
{
    // Overwrites an existing entry even when it held another type.
    m_values.insert_or_assign(std::string(key), value);
}

void MemoryPreferences::SetFloat(std::string_view key, float value)
{
    m_values.insert_or_assign(std::string(key), value);
}

void MemoryPreferences::SetString(std::string_view key, std::string_view value)
{
    m_values.insert_or_assign(std::string(key), std::string(value));
}

void MemoryPreferences::DeleteKey(std::string_view key)
{
    // An absent key is left alone without an error.
    if (const auto it = m_values.find(key); it != m_values.end()) {
        m_values.erase(it);
    }
}

void MemoryPreferences::DeleteAll()
{
    m_values.clear();
}

} // namespace Platform
