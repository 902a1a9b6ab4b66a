// Packaged tables are read as outside input: any bytes must read or fail with an error, in both modes.
// Input: a column count byte, one type byte per column, a flags byte, then the table bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "framework/model/DataFile.h"
#include "platform/log/Log.h"

namespace {

class FuzzTable : public QMModel::DataFile {
public:
    // The loader keeps its own copy of the bytes and returns them for whatever path is asked.
    FuzzTable(std::vector<std::uint8_t> columns, std::vector<std::uint8_t> bytes, bool cached)
        : DataFile("Data/Fuzz", cached, [bytes](const std::string&) { return bytes; })
        , m_columns(std::move(columns))
    {
    }

protected:
    void readRow(RowReader& reader, bool) override
    {
        for (const std::uint8_t type : m_columns) {
            switch (type % 5) {
            case 0:
                reader.getInt();
                break;
            case 1:
                reader.getLong();
                break;
            case 2:
                reader.getFloat();
                break;
            case 3:
                reader.getDouble();
                break;
            default:
                reader.getString();
                break;
            }
        }
    }

private:
    std::vector<std::uint8_t> m_columns;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Platform::Log::SetEchoToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1) {
        return 0;
    }
    // Gives 1 to 8 columns: a first byte of 10 means 3, so the types are data[1] to data[3], the
    // flags data[4], and the table starts at data[5]. An input ending right there is still run,
    // with an empty table.
    const std::size_t columnCount = data[0] % 8 + 1;
    if (size < columnCount + 2) {
        return 0;
    }
    const std::uint8_t flags = data[columnCount + 1];
    FuzzTable table(std::vector<std::uint8_t>(data + 1, data + 1 + columnCount),
        std::vector<std::uint8_t>(data + columnCount + 2, data + size), (flags & 1) != 0);
    // Only std::runtime_error counts as a refusal; other exceptions escape and fail the run.
    try {
        // The cap bounds the work when a table reports a huge length. The loop includes `rows`
        // itself, so a shorter table is also asked for the index equal to its length.
        const std::int32_t rows = std::min(table.Length(), 256);
        for (std::int32_t row = 0; row <= rows; ++row) {
            table.gotoRow(row);
        }
        // The low flag bit chose the mode; the other seven give a jump to row 0 to 127, followed
        // by a return to the start.
        table.gotoRow(flags >> 1);
        table.gotoRow(0);
    } catch (const std::runtime_error&) {
    }
    return 0;
}
