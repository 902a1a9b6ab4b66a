#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/model/Util.h"

namespace Model {

// A raid reply that cannot be used: not a JSON object, a required key missing, or a value that does not convert.
class RaidReplyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reading the values of a raid reply's objects. A missing key or a value of another kind throws RaidReplyError;
// integers convert when they fit, and a double only when it is a whole number that fits.
namespace RaidJson {
bool Has(const QMModel::JsonMap& map, std::string_view key);
std::int32_t Int(const QMModel::JsonMap& map, std::string_view key);
std::int64_t Long(const QMModel::JsonMap& map, std::string_view key);
std::string String(const QMModel::JsonMap& map, std::string_view key);
// None when missing or of another kind.
const QMModel::JsonMap* Object(const QMModel::JsonMap& map, std::string_view key);
const QMModel::JsonList* List(const QMModel::JsonMap& map, std::string_view key);
// As Object, but a missing or other value throws.
const QMModel::JsonMap& RequireObject(const QMModel::JsonMap& map, std::string_view key);
} // namespace RaidJson

// A parsed raid reply; successful when "result" is there and is 0.
class Response {
public:
    // Throws RaidReplyError ("Not start with object", or why the text is not JSON).
    explicit Response(std::string_view text);

    bool IsSucceed() const;
    std::int32_t GetInt(std::string_view key) const { return RaidJson::Int(m_dict, key); }
    std::int64_t GetLong(std::string_view key) const { return RaidJson::Long(m_dict, key); }
    std::string GetString(std::string_view key) const { return RaidJson::String(m_dict, key); }
    const QMModel::JsonMap* GetObject(std::string_view key) const { return RaidJson::Object(m_dict, key); }
    const QMModel::JsonList* GetList(std::string_view key) const { return RaidJson::List(m_dict, key); }
    const QMModel::JsonMap& Dict() const { return m_dict; }

private:
    QMModel::JsonMap m_dict;
};

} // namespace Model
