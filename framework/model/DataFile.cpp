/*
 * Reads little-endian binary tables row by row and passes the requested row's cells to the derived
 * table's readRow. Loading takes in the whole resource, checks its row count and sets the read
 * position just behind it; rows are then read in sequence, since nothing in the data says where
 * one begins. Going forward parses the rows between, while going back replays a cached row or
 * reloads the resource and starts over. The current row and the read position advance together,
 * and a row that fails moves neither. A current row of -1 makes the next access load the table.
 */
#include "framework/model/DataFile.h"

#include <bit>
#include <deque>
#include <exception>
#include <optional>
#include <stdexcept>

#include "engine/Resources.h"
#include "framework/model/SecValueDouble.h"
#include "framework/model/SecValueFloat.h"
#include "framework/model/SecValueInt32.h"
#include "framework/model/SecValueInt64.h"
#include "platform/log/Log.h"

namespace QMModel {
namespace {

constexpr int kLoadTries = 2;
constexpr std::size_t kRowCountSize = 4;
// Every row holds a cell, and no cell is shorter than an empty string's length.
constexpr std::size_t kSmallestRow = 2;

std::uint64_t littleEndian(const std::vector<std::uint8_t>& bytes, std::size_t at, std::size_t size)
{
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i) {
        // The byte is widened before the shift because an eight-byte value shifts by up to 56
        // bits, too far for an int. The bytes 2C 01 00 00 give 0x2C + (0x01 << 8) = 300.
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
        // The length is a signed 16-bit number, so a string holds at most 32767 bytes, and FF FF
        // reads as -1 and is refused before it could turn into a huge size.
        const auto length = static_cast<std::int16_t>(take(2));
        if (length < 0) {
            throw TableError(m_table.m_fileName, where() + " has a string of negative length");
        }
        need(static_cast<std::size_t>(length));
        m_readAString = true;
        const auto* const first = m_table.m_memStream.data() + m_position;
        std::string value(reinterpret_cast<const char*>(first), static_cast<std::size_t>(length));
        m_position += static_cast<std::size_t>(length);
        if (m_keep) {
            m_keep->Strings.push_back(value);
        }
        return value;
    }

    bool ReadAString() const { return m_readAString; }

private:
    void need(std::size_t size) const
    {
        // The position never passes the end, as it advances only after this check, so the
        // subtraction cannot wrap around. Adding the size to the position instead would lose that
        // guarantee.
        if (m_table.m_memStream.size() - m_position < size) {
            throw TableError(m_table.m_fileName, where() + " runs past the end of the data");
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
    // Refers to the table's own read position, so each cell taken moves the table forward;
    // readFromResource puts it back when the row fails.
    std::size_t& m_position;
    DataCacheHolder::Row* const m_keep;
    bool m_readAString = false;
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
        // Only asking for more values of a type than the row stored is caught here. After int,
        // string, int a third getInt throws, while reading the string first still gives the right
        // values, as each type has its own cursor.
        if (cursor >= values.size()) {
            throw TableError(m_fileName, m_fileName + ": a cached row was read in another order than it was stored");
        }
        return values[cursor++];
    }

    // Points into the cache that prepare replaces, so a readRow must not prepare or rewind its
    // table while it reads.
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

// Defined here because destroying the cache holder needs its full type, which the header only
// declares.
DataFile::~DataFile() = default;

DataFile::ResourceLoader DataFile::PackagedResources()
{
    return [](const std::string& path) {
        std::optional<std::vector<std::uint8_t>> bytes = Engine::Resources::LoadBytes(path);
        if (!bytes) {
            // Throwing turns a missing resource into a failed try, which prepare logs and repeats
            // like any other.
            throw std::runtime_error("no such resource");
        }
        return std::move(*bytes);
    };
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
    // Reset first, so that a load failing on both tries leaves the table unprepared and the next
    // Length or gotoRow loads again.
    m_currentRow = -1;
    std::string failure;
    for (int attempt = 1; attempt <= kLoadTries; ++attempt) {
        try {
            prepareReader();
            m_currentRow = 0;
            if (m_bCachedMode) {
                m_cacheHolder = std::make_unique<DataCacheHolder>();
            }
            return;
        } catch (const std::exception& e) {
            failure = e.what();
            Platform::Log::Error("Could not load " + m_fileName + ": " + failure);
        }
    }
    throw TableError(m_fileName, "Could not load " + m_fileName + ": " + failure);
}

void DataFile::rewind()
{
    prepare();
}

void DataFile::prepareReader()
{
    std::vector<std::uint8_t> bytes = m_loader(m_fileName);
    if (bytes.size() < kRowCountSize) {
        throw std::runtime_error("no row count");
    }
    const auto rowCount = static_cast<std::int32_t>(littleEndian(bytes, 0, kRowCountSize));
    if (rowCount < 0) {
        throw std::runtime_error("negative row count");
    }
    // Bounds the count before any row is read. With 24 bytes, (24 - 4) / 2 allows at most 10 rows;
    // dividing the size rather than multiplying the count rules out an overflow.
    if (static_cast<std::size_t>(rowCount) > (bytes.size() - kRowCountSize) / kSmallestRow) {
        throw std::runtime_error("a row count of " + std::to_string(rowCount) + " does not fit in "
            + std::to_string(bytes.size()) + " bytes");
    }
    // The members change only once all checks have passed, so bytes, position and count always
    // belong to the same load.
    m_memStream = std::move(bytes);
    m_readPosition = kRowCountSize;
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
    // A replay leaves the current row and the read position alone, so reading from the resource
    // later goes on where it stopped.
    if (m_bCachedMode && static_cast<std::size_t>(idx) < m_cacheHolder->Rows.size()) {
        RowReaderFromCache reader(m_cacheHolder->Rows[static_cast<std::size_t>(idx)], m_fileName);
        readRow(reader, true);
        return;
    }
    // The current row is the next one to be read, not the last one handed out. Without a cache,
    // asking for row 5 twice reloads the table the second time, as the current row is 6 by then.
    if (idx < m_currentRow) {
        prepare();
    }
    while (m_currentRow < idx) {
        // Rows have no stored length, so skipped ones are parsed too; false tells readRow that the
        // row was not the one asked for.
        readFromResource(false);
    }
    readFromResource(true);
}

// The table's first row tells its width when it holds no string, as every row then has the same cells; the last
// row must end where the data does. Either way a count that does not match the data is found as soon as it can be.
void DataFile::checkRowCount(const RowReaderFromFile& reader, std::size_t rowStart) const
{
    const std::size_t size = m_memStream.size();
    if (m_currentRow == 0 && !reader.ReadAString()) {
        const std::size_t width = m_readPosition - rowStart;
        // Three rows of an int and a float, 8 bytes each, need 4 + 8 * 3 = 28 bytes in all.
        if (kRowCountSize + width * static_cast<std::size_t>(m_rowCount) != size) {
            throw TableError(m_fileName,
                m_fileName + ": " + std::to_string(m_rowCount) + " rows of " + std::to_string(width)
                    + " bytes do not make its " + std::to_string(size - kRowCountSize) + " bytes of data");
        }
    }
    if (m_currentRow + 1 == m_rowCount && m_readPosition != size) {
        throw TableError(m_fileName,
            m_fileName + " has " + std::to_string(size - m_readPosition) + " bytes after its last row "
                + std::to_string(m_currentRow));
    }
}

void DataFile::readFromResource(bool isTrueRead)
{
    const std::size_t rowStart = m_readPosition;
    // Collected apart from the cache, so a row that throws halfway is never stored.
    std::optional<DataCacheHolder::Row> keep;
    if (m_bCachedMode) {
        keep.emplace();
    }
    RowReaderFromFile reader(*this, m_readPosition, keep ? &*keep : nullptr);
    try {
        readRow(reader, isTrueRead);
        checkRowCount(reader, rowStart);
    } catch (...) {
        m_readPosition = rowStart;
        throw;
    }
    if (keep) {
        // Stored together with the step to the next row, which keeps the number of cached rows
        // equal to the current row; gotoRow relies on that to find row i at index i.
        m_cacheHolder->Rows.push_back(std::move(*keep));
    }
    ++m_currentRow;
}

} // namespace QMModel
