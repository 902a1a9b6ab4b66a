#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace QMModel {

// A JSON object read from a service reply: its properties in the order read, with getters that never fail
// on a missing key. Booleans and nulls are left out; a name that appears twice makes the reply unreadable.
class QMJson {
public:
    struct List;
    using Value
        = std::variant<std::int32_t, std::int64_t, double, std::string, std::unique_ptr<QMJson>, std::unique_ptr<List>>;
    struct List {
        std::vector<Value> Items;
    };

    // The object `text` starts with, or none when it holds none. Text after the object is not read.
    static std::unique_ptr<QMJson> ParseJson(std::string_view text);

    bool HasKey(std::string_view key) const;
    // -1 when missing. Doubles round half to even, texts are read as decimal integers; anything else, or a
    // value outside the int32 range, throws std::invalid_argument or std::out_of_range.
    std::int32_t GetInt32(std::string_view key) const;
    // The same for 64 bits (-1 when missing).
    std::int64_t GetInt64(std::string_view key) const;
    // The empty text when missing; throws std::invalid_argument for an object or a list.
    std::string GetString(std::string_view key) const;
    // An empty object when missing; none when the value is not an object.
    const QMJson* GetJson(std::string_view key) const;
    // None when missing or not a list.
    const List* GetList(std::string_view key) const;
    std::int32_t size() const { return static_cast<std::int32_t>(m_dict.size()); }
    const std::string& OriginString() const { return m_originString; }
    const std::vector<std::pair<std::string, Value>>& Properties() const { return m_dict; }

private:
    class Reader;

    const Value* find(std::string_view key) const;
    // Throws std::invalid_argument when the key is already present.
    void add(std::string key, Value value);

    std::vector<std::pair<std::string, Value>> m_dict;
    std::map<std::string, std::size_t, std::less<>> m_index;
    std::string m_originString;
};

} // namespace QMModel
