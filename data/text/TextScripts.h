#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/text/SupportedLanguages.h"
#include "framework/model/DataFile.h"

namespace Model {

// The packaged text table "Data/Scripts": rows of (index, key, the text in each of the eight languages).
// A row is taken only when its index is the number of rows taken so far, so a bad row ends the table there.
class TextScripts final : public QMModel::DataFile {
public:
    explicit TextScripts(ResourceLoader loader = PackagedResources());

    // Reads up to `fraction` (0..1) of the table's rows; rows already taken are kept.
    void LoadTo(float fraction);

    // The row of the key, or nullptr when the table does not hold it.
    const std::int32_t* Find(const std::string& key) const;
    // The unformatted text of a row; throws std::out_of_range when the language does not hold the row.
    const std::string& Text(SupportedLanguages language, std::int32_t index) const;

protected:
    void readRow(RowReader& reader, bool isTrueRead) override;

private:
    std::map<std::string, std::int32_t, std::less<>> m_scriptIndices;
    std::array<std::vector<std::string>, kNumberOfLanguages> m_scripts;
};

} // namespace Model
