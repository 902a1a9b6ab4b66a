#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace QMModel {

// A table that cannot be loaded or read, with the resource path that names it.
class TableError : public std::runtime_error {
public:
    TableError(std::string table, const std::string& what)
        : std::runtime_error(what)
        , m_table(std::move(table))
    {
    }
    const std::string& Table() const { return m_table; }

private:
    std::string m_table;
};

// Base of every data table: a packaged resource holding an int32 row count and then the rows' cells back to
// back, little-endian, with no column information. A table's readRow pulls the cells of one row, always all of
// them and always in the same order, so that order is the format. In cached mode every row read once stays in
// memory (numbers masked) and later visits of it are served from there.
class DataFile {
public:
    class RowReader {
    public:
        virtual ~RowReader() = default;
        virtual std::int32_t getInt() = 0;
        virtual std::int64_t getLong() = 0;
        virtual float getFloat() = 0;
        virtual double getDouble() = 0;
        virtual std::string getString() = 0;
    };

    // The bytes of the resource at a path such as "Data/Monster"; throws when there are none.
    using ResourceLoader = std::function<std::vector<std::uint8_t>(const std::string& path)>;

    // Nothing is loaded yet.
    DataFile(std::string fname, bool cachedMode, ResourceLoader loader = PackagedResources());
    virtual ~DataFile();
    DataFile(const DataFile&) = delete;
    DataFile& operator=(const DataFile&) = delete;

    // Prepares the table on first use.
    std::int32_t Length();
    // Loads the table and starts again from row 0 (in cached mode with an empty cache). When two tries in a row
    // fail this throws TableError; a row count the data cannot hold is such a failure.
    virtual void prepare();
    // Hands row idx (0 or more) to readRow; at or past the end nothing happens. A row running past the end of
    // the data, a string with a negative length, or a row count found not to match the data (by the first row
    // of a table without strings, or by bytes left after the last row) throws TableError and leaves the table
    // where it was.
    void gotoRow(std::int32_t idx);
    void rewind();

    // The engine's resources: files of the packaged data folder, loaded once and kept.
    static ResourceLoader PackagedResources();

protected:
    virtual void readRow(RowReader& reader, bool isTrueRead) = 0;

private:
    class RowReaderFromFile;
    class RowReaderFromCache;
    struct DataCacheHolder;

    void prepareReader();
    void readFromResource(bool isTrueRead);
    void checkRowCount(const RowReaderFromFile& reader, std::size_t rowStart) const;

    const std::string m_fileName;
    const bool m_bCachedMode;
    const ResourceLoader m_loader;
    std::int32_t m_rowCount = 0;
    std::int32_t m_currentRow = -1;
    std::vector<std::uint8_t> m_memStream;
    std::size_t m_readPosition = 0;
    std::unique_ptr<DataCacheHolder> m_cacheHolder;
};

} // namespace QMModel
