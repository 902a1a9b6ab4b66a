#include "data/text/TextSheets.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/log/Log.h"

namespace Model {

TextSheets::TextSheets(ResourceLoader loader)
    : DataFile("Data/Text", false, std::move(loader))
{
    // Length() again each row: a table whose data ends early is shorter than its count.
    for (std::int32_t row = 0; row < Length(); ++row) {
        gotoRow(row);
    }
}

const std::vector<LanguageFreeText>& TextSheets::Sheet(TextSheetType type) const
{
    const auto sheet = static_cast<std::size_t>(type);
    if (sheet >= Strings.size()) {
        throw std::out_of_range("Data/Text has no sheet " + std::to_string(static_cast<int>(type)));
    }
    return Strings[sheet];
}

// A row the reader cannot read goes up to the caller, as the rows after it would be read from the wrong place.
void TextSheets::readRow(RowReader& reader, bool)
{
    reader.getInt();
    const std::int32_t sheet = reader.getInt();
    const std::int32_t position = reader.getInt();
    std::string key = reader.getString();
    try {
        if (sheet >= 0 && static_cast<std::size_t>(sheet) == Strings.size()) {
            Strings.emplace_back();
        }
        if (sheet < 0 || static_cast<std::size_t>(sheet) >= Strings.size()) {
            throw std::out_of_range(
                "Sheet " + std::to_string(sheet) + " is not the next sheet (" + std::to_string(Strings.size()) + ")");
        }
        std::vector<LanguageFreeText>& lines = Strings[static_cast<std::size_t>(sheet)];
        if (position >= 0 && static_cast<std::size_t>(position) == lines.size()) {
            lines.emplace_back(std::move(key));
        }
    } catch (const std::exception& e) {
        Platform::Log::Error(std::string("Error!\n") + e.what());
    }
}

} // namespace Model
