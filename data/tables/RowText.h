#pragma once

#include <string>
#include <utility>

namespace Model {

// A row's name and description, kept as text keys and shown in the current language.
class RowText {
public:
    RowText(std::string nameKey, std::string descKey)
        : m_nameKey(std::move(nameKey))
        , m_descKey(std::move(descKey))
    {
    }

    std::string Name() const;
    std::string Desc() const;
    void SetName(std::string key) { m_nameKey = std::move(key); }
    void SetDesc(std::string key) { m_descKey = std::move(key); }

private:
    std::string m_nameKey;
    std::string m_descKey;
};

} // namespace Model
