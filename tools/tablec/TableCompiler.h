#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Tools {

// A malformed table source; what() reads "<file>:<line>:<column>: <message>".
class TableSourceError : public std::runtime_error {
public:
    TableSourceError(const std::string& file, int line, int column, const std::string& message);

    int Line() const { return m_line; }
    int Column() const { return m_column; }

private:
    int m_line;
    int m_column;
};

// Compiles one authored table (tab-separated UTF-8 text with a "name:type" header, see
// assets/tables/README.md) into the packaged table bytes the game reads row by row.
class TableCompiler {
public:
    // `fileName` only names the source in errors. Throws TableSourceError.
    static std::vector<std::uint8_t> Compile(std::string_view source, const std::string& fileName);
};

} // namespace Tools
