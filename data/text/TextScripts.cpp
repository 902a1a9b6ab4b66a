#include "data/text/TextScripts.h"

#include <stdexcept>
#include <utility>

#include "platform/log/Log.h"
#include "platform/text/StringFormat.h"

namespace Model {

TextScripts::TextScripts(ResourceLoader loader)
    : DataFile("Data/Scripts", false, std::move(loader))
{
}

void TextScripts::LoadTo(float fraction)
{
    const std::int32_t length = Length();
    auto last = static_cast<std::int32_t>(static_cast<float>(length) * fraction);
    if (last >= length) {
        last = length - 1;
    }
    if (static_cast<std::int64_t>(m_scripts[0].size()) >= std::int64_t(last) + 1) {
        return;
    }
    gotoRow(last);
}

const std::int32_t* TextScripts::Find(const std::string& key) const
{
    const auto it = m_scriptIndices.find(key);
    return it != m_scriptIndices.end() ? &it->second : nullptr;
}

const std::string& TextScripts::Text(SupportedLanguages language, std::int32_t index) const
{
    const auto column = static_cast<std::size_t>(language);
    if (column >= m_scripts.size() || index < 0 || static_cast<std::size_t>(index) >= m_scripts[column].size()) {
        throw std::out_of_range("No text in row " + std::to_string(index) + " of language "
            + std::to_string(static_cast<int>(language)) + " of Data/Scripts");
    }
    return m_scripts[column][static_cast<std::size_t>(index)];
}

// Every row handed over is read, whether it is the reader's target or not: the rows before a target still
// have to be taken. A row the reader cannot read is damage to the table itself, which the loader of the texts
// has to hear of: the game cannot speak without them.
void TextScripts::readRow(RowReader& reader, bool)
{
    const std::int32_t index = reader.getInt();
    std::string key = reader.getString();
    std::array<std::string, kNumberOfLanguages> texts;
    for (std::string& text : texts) {
        text = reader.getString();
    }
    if (index < 0 || static_cast<std::size_t>(index) != m_scriptIndices.size()) {
        return;
    }
    if (!m_scriptIndices.emplace(key, index).second) {
        Platform::Log::Error(Platform::StringFormat::Format("Index = {0}, Key = {1}", {index, key}));
        Platform::Log::Error("An item with the same key has already been added. Key: " + key);
        return;
    }
    for (std::size_t language = 0; language < texts.size(); ++language) {
        m_scripts[language].push_back(std::move(texts[language]));
    }
}

} // namespace Model
