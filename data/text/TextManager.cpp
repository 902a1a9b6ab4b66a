/*
 * Finds the row of a key, takes its text in the current language and formats it. The overloads of
 * Get end in the one with an index and a span, where resolve() runs only for an index below 0 and
 * text() reads the row. LoadScript must have read a key's row before the key is asked for. The
 * text sheets and hero descriptions are static and load on first use, apart from the manager
 * instance.
 */
#include "data/text/TextManager.h"

#include <algorithm>
#include <stdexcept>

#include "data/text/LocaleManager.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"

namespace Model {
namespace {

constexpr std::size_t kKidnappedCitizenGroup = 10;

} // namespace

std::unique_ptr<TextManager> TextManager::m_instance;
std::unique_ptr<TextSheets> TextManager::m_textSheets;
std::unique_ptr<Model::HeroDescribes> TextManager::m_HeroDescribes;

TextManager& TextManager::Instance()
{
    if (!m_instance) {
        m_instance = std::make_unique<TextManager>();
    }
    return *m_instance;
}

void TextManager::Reset()
{
    // The sheets and hero descriptions survive this. Row indices that callers have kept are not
    // cleared either, so they throw in text() until LoadScript has read those rows again.
    m_instance = std::make_unique<TextManager>();
}

TextManager::TextManager() = default;

void TextManager::LoadScript(float fraction)
{
    m_textScripts.LoadTo(fraction);
}

std::string TextManager::Get(const std::string& key)
{
    return Get(key, Args());
}

std::string TextManager::Get(const std::string& key, const Platform::FormatArg& arg)
{
    return Get(key, Args(&arg, 1));
}

std::string TextManager::Get(const std::string& key, Args args)
{
    // The row found is dropped on return, so each call by key alone searches the table again.
    std::int32_t index = -1;
    return Get(index, key, args);
}

std::string TextManager::Get(const std::string& key, std::initializer_list<Platform::FormatArg> args)
{
    return Get(key, Args(args.begin(), args.size()));
}

std::string TextManager::Get(std::int32_t& index, const std::string& key)
{
    return Get(index, key, Args());
}

std::string TextManager::Get(std::int32_t& index, const std::string& key, const Platform::FormatArg& arg)
{
    return Get(index, key, Args(&arg, 1));
}

std::string TextManager::Get(std::int32_t& index, const std::string& key, Args args)
{
    if (index < 0) {
        // An unknown key throws before the assignment, so the index stays below 0 and the next
        // call searches again.
        index = resolve(key);
    }
    return Platform::StringFormat::Format(text(index), args);
}

std::string TextManager::Get(
    std::int32_t& index, const std::string& key, std::initializer_list<Platform::FormatArg> args)
{
    return Get(index, key, Args(args.begin(), args.size()));
}

std::string TextManager::GetRaw(std::int32_t index)
{
    return text(index);
}

std::optional<std::string> TextManager::Find(const std::string& key) const
{
    const std::int32_t* index = m_textScripts.Find(key);
    // Only a missing key gives an empty result; a failure inside text() is still logged and
    // thrown.
    return index != nullptr ? std::optional(text(*index)) : std::nullopt;
}

std::int32_t TextManager::NumberOfTexts()
{
    return m_textScripts.Length();
}

void TextManager::AddTranslator(std::int32_t id, ITranslatable& translator)
{
    // The map does not own the translator, and the first one under an id stays.
    m_activeTranslators.try_emplace(id, &translator);
}

void TextManager::RemoveTranslator(std::int32_t id)
{
    m_activeTranslators.erase(id);
}

void TextManager::UpdateAllTranslators()
{
    for (auto it = m_activeTranslators.begin(); it != m_activeTranslators.end();) {
        // Copied first, because ApplyTranslate() may erase this very entry and leave the iterator
        // invalid.
        const std::int32_t id = it->first;
        it->second->ApplyTranslate();
        // Continues from the id instead of the old iterator. With ids 1, 2 and 5, if 1 removes 2
        // while it runs, the next one is 5.
        it = m_activeTranslators.upper_bound(id);
    }
}

std::int32_t TextManager::resolve(const std::string& key) const
{
    if (const std::int32_t* index = m_textScripts.Find(key)) {
        return *index;
    }
    Platform::Log::Error(Platform::StringFormat::Format("Unknown Text Key : {0}", {key}));
    throw std::out_of_range("The given key '" + key + "' was not present in the text table");
}

const std::string& TextManager::text(std::int32_t index) const
{
    const SupportedLanguages language = LocaleManager::CurrentLanguage();
    try {
        return m_textScripts.Text(language, index);
    } catch (const std::out_of_range& e) {
        Platform::Log::Error(e.what());
        Platform::Log::Error(Platform::StringFormat::Format(
            "Error During GetText.\n  lang = {0}\n  index = {1}", {LanguageName(language), index}));
        // The same exception goes on to the caller after the log lines, which add the language and
        // the row.
        throw;
    }
}

const std::vector<LanguageFreeText>& TextManager::TextSheet(TextSheets::TextSheetType type)
{
    if (!m_textSheets) {
        LoadTextSheets();
    }
    return m_textSheets->Sheet(type);
}

std::string TextManager::getRandomTextFromSheet(TextSheets::TextSheetType type)
{
    const std::vector<LanguageFreeText>& sheet = TextSheet(type);
    if (sheet.empty()) {
        return {};
    }
    const int line = Platform::Random::Instance().Range(0, static_cast<int>(sheet.size()));
    // The line becomes a string through its conversion operator, which leaves the shared sheet
    // entry unchanged.
    return sheet.at(static_cast<std::size_t>(line));
}

std::vector<std::vector<LanguageFreeText>> TextManager::KidnappedCitizenMessages()
{
    const std::vector<LanguageFreeText>& lines = TextSheet(TextSheets::TextSheetType::KidnappedCitizen);
    std::vector<std::vector<LanguageFreeText>> groups;
    // With 25 lines the groups are 0 to 9, 10 to 19 and 20 to 24, as min() ends the last one at
    // the sheet's end.
    for (std::size_t first = 0; first < lines.size(); first += kKidnappedCitizenGroup) {
        const std::size_t end = std::min(first + kKidnappedCitizenGroup, lines.size());
        // The lines are copied, so the groups stay valid when the sheets are loaded again.
        groups.emplace_back(
            lines.begin() + static_cast<std::ptrdiff_t>(first), lines.begin() + static_cast<std::ptrdiff_t>(end));
    }
    return groups;
}

void TextManager::LoadTextSheets()
{
    // The new sheets are complete before the old ones are freed, so a failed read keeps the old.
    // After a successful one, references from an earlier TextSheet() must not be used.
    m_textSheets = std::make_unique<TextSheets>();
}

Model::HeroDescribes& TextManager::HeroDescribes()
{
    if (!m_HeroDescribes) {
        m_HeroDescribes = std::make_unique<Model::HeroDescribes>();
    }
    return *m_HeroDescribes;
}

} // namespace Model
