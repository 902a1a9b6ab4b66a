#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/model/DataFile.h"

namespace Model {

// The cells of one table row described once, in table order, as members of a plain struct: an int32, int64,
// float, double or string cell, a fixed array of cells, or a group of cells with a layout of its own. The row's
// reader pulls the cells by it, and the tests check it against the header of the table's source.
template <class Cells> class CellLayout {
public:
    template <class... Members> explicit CellLayout(Members Cells::*... members) { (add(members), ...); }
    CellLayout(const CellLayout&) = delete;
    CellLayout& operator=(const CellLayout&) = delete;

    Cells Read(QMModel::DataFile::RowReader& reader) const
    {
        Cells cells{};
        for (const auto& read : m_reads) {
            read(reader, cells);
        }
        return cells;
    }

    // The cell types in order, named as a table source's header names them.
    const std::vector<std::string>& Columns() const { return m_columns; }

private:
    template <class T> struct IsArray : std::false_type {
    };
    template <class T, std::size_t N> struct IsArray<std::array<T, N>> : std::true_type {
    };

    template <class T> static void read(QMModel::DataFile::RowReader& reader, T& cell)
    {
        if constexpr (std::is_same_v<T, std::int32_t>) {
            cell = reader.getInt();
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
            cell = reader.getLong();
        } else if constexpr (std::is_same_v<T, float>) {
            cell = reader.getFloat();
        } else if constexpr (std::is_same_v<T, double>) {
            cell = reader.getDouble();
        } else if constexpr (std::is_same_v<T, std::string>) {
            cell = reader.getString();
        } else if constexpr (IsArray<T>::value) {
            for (auto& element : cell) {
                read(reader, element);
            }
        } else {
            cell = T::Layout().Read(reader);
        }
    }

    template <class T> static void appendColumns(std::vector<std::string>& columns)
    {
        if constexpr (std::is_same_v<T, std::int32_t>) {
            columns.emplace_back("int32");
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
            columns.emplace_back("int64");
        } else if constexpr (std::is_same_v<T, float>) {
            columns.emplace_back("float");
        } else if constexpr (std::is_same_v<T, double>) {
            columns.emplace_back("double");
        } else if constexpr (std::is_same_v<T, std::string>) {
            columns.emplace_back("string");
        } else if constexpr (IsArray<T>::value) {
            for (std::size_t i = 0; i < std::tuple_size_v<T>; ++i) {
                appendColumns<typename T::value_type>(columns);
            }
        } else {
            const std::vector<std::string>& group = T::Layout().Columns();
            columns.insert(columns.end(), group.begin(), group.end());
        }
    }

    template <class T> void add(T Cells::*member)
    {
        m_reads.push_back(
            [member](QMModel::DataFile::RowReader& reader, Cells& cells) { read(reader, cells.*member); });
        appendColumns<T>(m_columns);
    }

    std::vector<std::function<void(QMModel::DataFile::RowReader&, Cells&)>> m_reads;
    std::vector<std::string> m_columns;
};

} // namespace Model
