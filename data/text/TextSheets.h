#pragma once

#include <cstdint>
#include <vector>

#include "data/text/LanguageFreeText.h"
#include "framework/model/DataFile.h"

namespace Model {

// The packaged table "Data/Text": sheets of text keys from which views pick a random line. Rows of
// (unused, sheet, position, key); a sheet opens with a row carrying the next sheet number and takes a line
// only at the next position, so sheets and lines come in order and a row out of order is dropped.
class TextSheets final : public QMModel::DataFile {
public:
    enum class TextSheetType : std::int32_t {
        CaptainDrip = 0,
        TextTip = 1,
        NoviceDrip = 2,
        HeroDrip = 3,
        ClassDrip = 4,
        KidnappedCitizen = 5,
        CitizensInTown = 6,
        CaptainPopupDrip = 7,
        NumberOfTypes = 8
    };

    // Reads the whole table.
    explicit TextSheets(ResourceLoader loader = PackagedResources());

    // Throws std::out_of_range for a sheet the table does not hold.
    const std::vector<LanguageFreeText>& Sheet(TextSheetType type) const;

    std::vector<std::vector<LanguageFreeText>> Strings;

protected:
    void readRow(RowReader& reader, bool isTrueRead) override;
};

} // namespace Model
