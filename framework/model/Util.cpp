#include "framework/model/Util.h"

#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/crypto/Crypto.h"
#include "platform/time/Clock.h"

namespace QMModel {
namespace {

JsonValue integer(std::int64_t number)
{
    if (number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max()) {
        return {static_cast<std::int32_t>(number)};
    }
    return {number};
}

JsonValue unsignedInteger(std::uint64_t number)
{
    if (number <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        return integer(static_cast<std::int64_t>(number));
    }
    return {static_cast<double>(number)};
}

void insertNew(JsonMap& map, const std::string& key, JsonValue value)
{
    if (!map.emplace(key, std::move(value)).second) {
        throw std::runtime_error("Duplicate key " + key);
    }
}

// The token events both readers share; each reader decides where a value goes.
class Reader : public nlohmann::json_sax<nlohmann::json> {
public:
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(std::int64_t value) override { return add(integer(value)); }
    bool number_unsigned(std::uint64_t value) override { return add(unsignedInteger(value)); }
    bool number_float(double value, const std::string&) override { return add({value}); }
    bool string(std::string& value) override { return add({std::move(value)}); }
    bool binary(nlohmann::json::binary_t&) override { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override
    {
        throw std::runtime_error(error.what());
    }

protected:
    virtual bool add(JsonValue value) = 0;
};

// Keeps the nesting: a stack of the open containers, each with its current key.
class NestedReader final : public Reader {
public:
    JsonMap root;

    bool start_object(std::size_t) override
    {
        if (!m_started) {
            m_started = true;
            m_open.push_back({&root, nullptr, {}});
            return true;
        }
        JsonValue& added = place({JsonMap{}});
        m_open.push_back({&std::get<JsonMap>(added.value), nullptr, {}});
        return true;
    }
    bool start_array(std::size_t) override
    {
        if (!m_started) {
            throw std::runtime_error("Not start with object");
        }
        JsonValue& added = place({JsonList{}});
        m_open.push_back({nullptr, &std::get<JsonList>(added.value), {}});
        return true;
    }
    bool key(std::string& name) override
    {
        m_open.back().key = name;
        return true;
    }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& error) override
    {
        if (!m_started) {
            throw std::runtime_error("Not start with object");
        }
        return Reader::parse_error(position, token, error);
    }
    bool Started() const { return m_started; }

private:
    struct Open {
        JsonMap* map;
        JsonList* list;
        std::string key;
    };

    bool add(JsonValue value) override
    {
        if (!m_started) {
            throw std::runtime_error("Not start with object");
        }
        place(std::move(value));
        return true;
    }
    JsonValue& place(JsonValue value)
    {
        Open& top = m_open.back();
        if (top.list != nullptr) {
            return top.list->emplace_back(std::move(value));
        }
        insertNew(*top.map, top.key, std::move(value));
        return top.map->at(top.key);
    }
    bool close()
    {
        m_open.pop_back();
        // The first object is read; what follows is not.
        return !m_open.empty();
    }

    bool m_started = false;
    std::vector<Open> m_open;
};

// One map for the whole text: every value goes under the last property name read.
class FlatReader final : public Reader {
public:
    JsonMap map;

    bool start_object(std::size_t) override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_object() override { return true; }
    bool end_array() override { return true; }
    bool key(std::string& name) override
    {
        m_key = name;
        return true;
    }

private:
    bool add(JsonValue value) override
    {
        insertNew(map, m_key, std::move(value));
        return true;
    }

    std::string m_key;
};

} // namespace

std::int64_t Util::GetTickCount()
{
    return Platform::Clock::Instance().LocalWallMilliseconds();
}

std::int64_t Util::TicksSince(std::int64_t since)
{
    const std::int64_t now = GetTickCount();
    return now < since ? std::numeric_limits<std::int64_t>::max() : now - since;
}

std::string Util::MD5(std::string_view text)
{
    return Platform::Crypto::Hex(Platform::Crypto::Md5(Platform::Crypto::AsBytes(text)));
}

JsonMap Util::ParseJson2(std::string_view text)
{
    NestedReader reader;
    nlohmann::json::sax_parse(text, &reader, nlohmann::json::input_format_t::json, false);
    if (!reader.Started()) {
        throw std::runtime_error("Not start with object");
    }
    return std::move(reader.root);
}

JsonMap Util::parseJson(std::string_view text)
{
    FlatReader reader;
    nlohmann::json::sax_parse(text, &reader);
    return std::move(reader.map);
}

} // namespace QMModel
