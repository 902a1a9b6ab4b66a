/*
 * Stands in for the packaged resources by handing tables out of a map through a loader function.
 * The loader points back at the package, so the package must outlive it, and tables put later are
 * still found.
 */
#pragma once

#include <map>
#include <stdexcept>
#include <string>

#include "framework/model/DataFile.h"
#include "tests/support/TableBytes.h"

namespace DataTests {

// Packaged tables held in memory, counting how often each is loaded.
class FakePackage {
public:
    FakePackage() = default;
    FakePackage(const FakePackage&) = delete;
    FakePackage& operator=(const FakePackage&) = delete;

    void Put(const std::string& path, const TestSupport::TableBytes& table) { m_tables[path] = table.Get(); }
    int Loads(const std::string& path) const
    {
        const auto it = m_loads.find(path);
        return it == m_loads.end() ? 0 : it->second;
    }

    QMModel::DataFile::ResourceLoader Loader()
    {
        return [this](const std::string& path) {
            // Counted before the lookup, so a request for a missing path is counted too, even
            // though it throws.
            ++m_loads[path];
            const auto it = m_tables.find(path);
            if (it == m_tables.end()) {
                throw std::runtime_error("no such resource");
            }
            return it->second;
        };
    }

private:
    std::map<std::string, TestSupport::TableBytes::Bytes> m_tables;
    std::map<std::string, int> m_loads;
};

} // namespace DataTests
