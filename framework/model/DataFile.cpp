#include "framework/model/DataFile.h"

#include <bit>
#include <deque>
#include <exception>
#include <optional>
#include <stdexcept>

#include "engine/Resources.h"
#include "framework/model/QMUtil.h"
#include "framework/model/SecValueDouble.h"
#include "framework/model/SecValueFloat.h"
#include "framework/model/SecValueInt32.h"
#include "framework/model/SecValueInt64.h"
#include "platform/log/Log.h"

namespace QMModel {
namespace {

constexpr int kLoadTries = 2;

std::function<void()>& quitOnLoadFailure()
{
    static std::function<void()> quit;
    return quit;
}

std::uint64_t littleEndian(const std::vector<std::uint8_t>& bytes, std::size_t at, std::size_t size)
{
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i) {
        value |= std::uint64_t(bytes[at + i]) << (8 * i);
    }
    return value;
}

} // namespace

// Row i of the table is row i here: the cache grows only by reading forward from the resource.
struct DataFile::DataCacheHolder {
    // One row's values by type, in the order the table read them; numbers as one-copy masked holders.
    struct Row {
        std::deque<SecValueInt32> Ints;
        std::deque<SecValueInt64> Longs;
        std::deque<SecValueFloat> Floats;
        std::deque<SecValueDouble> Doubles;
        std::vector<std::string> Strings;
    };

    std::deque<Row> Rows;
};

// Reads the next cells from the resource, checking each against what is left, and in cached mode keeps a copy.
class DataFile::RowReaderFromFile final : public RowReader {
public:
    RowReaderFromFile(const DataFile& table, std::size_t& position, DataCacheHolder::Row* keep)
        : m_table(table)
        , m_position(position)
        , m_keep(keep)
    {
    }

    std::int32_t getInt() override
    {
        const auto value = static_cast<std::int32_t>(take(4));
        if (m_keep) {
            m_keep->Ints.emplace_back(value, 1);
        }
        return value;
    }

    std::int64_t getLong() override
    {
        const auto value = static_cast<std::int64_t>(take(8));
        if (m_keep) {
            m_keep->Longs.emplace_back(value, 1);
        }
        return value;
    }

    float getFloat() override
    {
        const auto value = std::bit_cast<float>(static_cast<std::uint32_t>(take(4)));
        if (m_keep) {
            m_keep->Floats.emplace_back(value, 1);
        }
        return value;
    }

    double getDouble() override
    {
        const auto value = std::bit_cast<double>(take(8));
        if (m_keep) {
            m_keep->Doubles.emplace_back(value, 1);
        }
        return value;
    }

    std::string getString() override
    {
        const auto length = static_cast<std::int16_t>(take(2));
        if (length < 0) {
            throw std::runtime_error(where() + " has a string of negative length");
        }
        need(static_cast<std::size_t>(length));
        const auto* const first = m_table.m_memStream.data() + m_position;
        std::string value(reinterpret_cast<const char*>(first), static_cast<std::size_t>(length));
        m_position += static_cast<std::size_t>(length);
        if (m_keep) {
            m_keep->Strings.push_back(value);
        }
        return value;
    }

    // Whether a cell asked for lay past the end of the data, even when the table's reader caught the error.
    bool RanOut() const { return m_ranOut; }

private:
    void need(std::size_t size)
    {
        if (m_table.m_memStream.size() - m_position < size) {
            m_ranOut = true;
            throw std::runtime_error(where() + " runs past the end of the data");
        }
    }

    std::uint64_t take(std::size_t size)
    {
        need(size);
        const std::uint64_t value = littleEndian(m_table.m_memStream, m_position, size);
        m_position += size;
        return value;
    }

    std::string where() const { return m_table.m_fileName + " row " + std::to_string(m_table.m_currentRow); }

    const DataFile& m_table;
    std::size_t& m_position;
    DataCacheHolder::Row* const m_keep;
    bool m_ranOut = false;
};

// Replays one cached row with a cursor per type, so the n-th getInt of the row gives its n-th integer.
class DataFile::RowReaderFromCache final : public RowReader {
public:
    RowReaderFromCache(const DataCacheHolder::Row& row, const std::string& fileName)
        : m_row(row)
        , m_fileName(fileName)
    {
    }

    std::int32_t getInt() override { return next(m_row.Ints, m_ints).Value(); }
    std::int64_t getLong() override { return next(m_row.Longs, m_longs).Value(); }
    float getFloat() override { return next(m_row.Floats, m_floats).Value(); }
    double getDouble() override { return next(m_row.Doubles, m_doubles).Value(); }
    std::string getString() override { return next(m_row.Strings, m_strings); }

private:
    template <class List> const typename List::value_type& next(const List& values, std::size_t& cursor)
    {
        if (cursor >= values.size()) {
            throw std::runtime_error(m_fileName + ": a cached row was read in another order than it was stored");
        }
        return values[cursor++];
    }

    const DataCacheHolder::Row& m_row;
    const std::string& m_fileName;
    std::size_t m_ints = 0;
    std::size_t m_longs = 0;
    std::size_t m_floats = 0;
    std::size_t m_doubles = 0;
    std::size_t m_strings = 0;
};

DataFile::DataFile(std::string fname, bool cachedMode, ResourceLoader loader)
    : m_fileName(std::move(fname))
    , m_bCachedMode(cachedMode)
    , m_loader(std::move(loader))
{
}

DataFile::~DataFile() = default;

DataFile::ResourceLoader DataFile::PackagedResources()
{
    return [](const std::string& path) {
        const std::vector<std::uint8_t>* bytes = Engine::Resources::LoadBytes(path);
        if (!bytes) {
            throw std::runtime_error("no such resource");
        }
        return *bytes;
    };
}

void DataFile::SetQuitOnLoadFailure(std::function<void()> quit)
{
    quitOnLoadFailure() = std::move(quit);
}

std::int32_t DataFile::Length()
{
    if (m_currentRow == -1) {
        prepare();
    }
    return m_rowCount;
}

void DataFile::prepare()
{
    m_currentRow = -1;
    for (int attempt = 1; attempt <= kLoadTries; ++attempt) {
        try {
            prepareReader();
            m_currentRow = 0;
            if (m_bCachedMode) {
                m_cacheHolder = std::make_unique<DataCacheHolder>();
            }
            return;
        } catch (const std::exception& e) {
            Platform::Log::Error("Could not load " + m_fileName + ": " + e.what());
        }
    }
    if (const auto& quit = quitOnLoadFailure()) {
        quit();
    } else {
        QMUtil::Quit();
    }
    throw std::runtime_error("Could not load " + m_fileName);
}

void DataFile::rewind()
{
    prepare();
}

void DataFile::prepareReader()
{
    std::vector<std::uint8_t> bytes = m_loader(m_fileName);
    if (bytes.size() < 4) {
        throw std::runtime_error("no row count");
    }
    const auto rowCount = static_cast<std::int32_t>(littleEndian(bytes, 0, 4));
    if (rowCount < 0) {
        throw std::runtime_error("negative row count");
    }
    m_memStream = std::move(bytes);
    m_readPosition = 4;
    m_rowCount = rowCount;
}

void DataFile::gotoRow(std::int32_t idx)
{
    if (idx < 0) {
        throw std::invalid_argument(m_fileName + ": no row " + std::to_string(idx));
    }
    if (m_currentRow == -1) {
        prepare();
    }
    if (idx >= m_rowCount) {
        return;
    }
    if (m_bCachedMode && static_cast<std::size_t>(idx) < m_cacheHolder->Rows.size()) {
        RowReaderFromCache reader(m_cacheHolder->Rows[static_cast<std::size_t>(idx)], m_fileName);
        readRow(reader, true);
        return;
    }
    if (idx < m_currentRow) {
        prepare();
    }
    while (m_currentRow < idx && m_currentRow < m_rowCount) {
        readFromResource(false);
    }
    if (m_currentRow < m_rowCount) {
        readFromResource(true);
    }
}

void DataFile::readFromResource(bool isTrueRead)
{
    const std::size_t rowStart = m_readPosition;
    std::optional<DataCacheHolder::Row> keep;
    if (m_bCachedMode) {
        keep.emplace();
    }
    RowReaderFromFile reader(*this, m_readPosition, keep ? &*keep : nullptr);
    try {
        readRow(reader, isTrueRead);
    } catch (...) {
        m_readPosition = rowStart;
        throw;
    }
    // A reader that catches its own errors would otherwise go on reading garbage, once for every row the count
    // claims: the table ends before the row that does not fit.
    if (reader.RanOut()) {
        Platform::Log::Error(m_fileName + " ends at row " + std::to_string(m_currentRow) + " of "
            + std::to_string(m_rowCount) + ": the rest runs past the end of the data");
        m_readPosition = rowStart;
        m_rowCount = m_currentRow;
        return;
    }
    if (keep) {
        m_cacheHolder->Rows.push_back(std::move(*keep));
    }
    ++m_currentRow;
}

} // namespace QMModel
