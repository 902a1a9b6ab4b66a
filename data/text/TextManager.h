#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/text/HeroDescribes.h"
#include "data/text/ITranslatable.h"
#include "data/text/LanguageFreeText.h"
#include "data/text/TextScripts.h"
#include "data/text/TextSheets.h"
#include "platform/text/StringFormat.h"

namespace Model {

// Every visible text: the text table's row of a key in the current language, through composite formatting
// (also without arguments, so "{{" always shows one brace). A key the table does not hold is logged as
// "Unknown Text Key : <key>" and throws std::out_of_range; there is no fall-back text. Main thread only.
class TextManager {
public:
    using Args = std::span<const Platform::FormatArg>;

    // Made on first use.
    static TextManager& Instance();
    // Replaces the manager with a fresh one (empty table, no translators).
    static void Reset();

    TextManager();
    TextManager(const TextManager&) = delete;
    TextManager& operator=(const TextManager&) = delete;

    // Reads the text table up to `fraction` (0..1) of its rows; rows already read stay.
    void LoadScript(float fraction);

    std::string Get(const std::string& key);
    std::string Get(const std::string& key, const Platform::FormatArg& arg);
    std::string Get(const std::string& key, Args args);
    std::string Get(const std::string& key, std::initializer_list<Platform::FormatArg> args);
    // As above; the key is looked up only while `index` is below 0, and its row is then stored into `index`.
    std::string Get(std::int32_t& index, const std::string& key);
    std::string Get(std::int32_t& index, const std::string& key, const Platform::FormatArg& arg);
    std::string Get(std::int32_t& index, const std::string& key, Args args);
    std::string Get(std::int32_t& index, const std::string& key, std::initializer_list<Platform::FormatArg> args);
    // The row's text in the current language, unformatted.
    std::string GetRaw(std::int32_t index);
    // The key's text in the current language, unformatted; none, and nothing logged, when the table lacks the key.
    std::optional<std::string> Find(const std::string& key) const;
    // Rows of the table file, read or not.
    std::int32_t NumberOfTexts();

    // A second registration under a taken id is ignored. The translator must unregister before it dies.
    void AddTranslator(std::int32_t id, ITranslatable& translator);
    void RemoveTranslator(std::int32_t id);
    // In the order of the ids; a translator may unregister itself or others meanwhile.
    void UpdateAllTranslators();

    // The lines of a sheet of "Data/Text" (read on first use); throws std::out_of_range for a sheet it lacks.
    static const std::vector<LanguageFreeText>& TextSheet(TextSheets::TextSheetType type);
    // A uniformly drawn line of the sheet in the current language; an empty sheet gives an empty text.
    static std::string getRandomTextFromSheet(TextSheets::TextSheetType type);
    // The kidnapped citizens' lines in consecutive groups of 10; the last group holds the rest.
    static std::vector<std::vector<LanguageFreeText>> KidnappedCitizenMessages();
    // Reads "Data/Text" again.
    static void LoadTextSheets();
    // "Data/AbilityText", read on first use.
    static Model::HeroDescribes& HeroDescribes();

private:
    std::int32_t resolve(const std::string& key) const;
    const std::string& text(std::int32_t index) const;

    static std::unique_ptr<TextManager> m_instance;
    static std::unique_ptr<TextSheets> m_textSheets;
    static std::unique_ptr<Model::HeroDescribes> m_HeroDescribes;

    TextScripts m_textScripts;
    std::map<std::int32_t, ITranslatable*> m_activeTranslators;
};

} // namespace Model
