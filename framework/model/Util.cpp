#include "framework/model/Util.h"

#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "framework/model/GameHooks.h"
#include "platform/crypto/Crypto.h"
#include "platform/log/Log.h"
#include "platform/time/Clock.h"

namespace QMModel {
namespace {

// An int32 where it fits, else an int64.
void setInteger(JsonValue& slot, std::int64_t number)
{
    if (number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max()) {
        slot.value = static_cast<std::int32_t>(number);
    } else {
        slot.value = number;
    }
}

void setUnsigned(JsonValue& slot, std::uint64_t number)
{
    if (number <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        setInteger(slot, static_cast<std::int64_t>(number));
    } else {
        slot.value = static_cast<double>(number);
    }
}

// A new, empty entry under `key`.
JsonValue& insertNew(JsonMap& map, const std::string& key)
{
    const auto [it, added] = map.try_emplace(key);
    if (!added) {
        throw std::runtime_error("Duplicate key " + key);
    }
    return it->second;
}

// The token events both readers share; each reader decides where a value goes.
class Reader : public nlohmann::json_sax<nlohmann::json> {
public:
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(std::int64_t value) override
    {
        setInteger(slot(), value);
        return true;
    }
    bool number_unsigned(std::uint64_t value) override
    {
        setUnsigned(slot(), value);
        return true;
    }
    bool number_float(double value, const std::string&) override
    {
        slot().value = value;
        return true;
    }
    bool string(std::string& value) override
    {
        slot().value = std::move(value);
        return true;
    }
    bool binary(nlohmann::json::binary_t&) override { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override
    {
        throw std::runtime_error(error.what());
    }

protected:
    // Where the next value goes.
    virtual JsonValue& slot() = 0;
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
        JsonMap& added = slot().value.emplace<JsonMap>();
        m_open.push_back({&added, nullptr, {}});
        return true;
    }
    bool start_array(std::size_t) override
    {
        if (!m_started) {
            throw std::runtime_error("Not start with object");
        }
        JsonList& added = slot().value.emplace<JsonList>();
        m_open.push_back({nullptr, &added, {}});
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

    JsonValue& slot() override
    {
        if (!m_started) {
            throw std::runtime_error("Not start with object");
        }
        Open& top = m_open.back();
        return top.list != nullptr ? top.list->emplace_back() : insertNew(*top.map, top.key);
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
    JsonValue& slot() override { return insertNew(map, m_key); }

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

std::string Util::GetUniqueID()
{
    const auto& playerId = GameHooks::GetPlayerId;
    return playerId ? playerId() : std::string(UnknownPlayerId);
}

bool Util::HasUniqueID()
{
    return GetUniqueID() != UnknownPlayerId;
}

void Util::SetUUID(const std::string& uuid)
{
    Platform::Log::Info("Set UUID : " + uuid);
    if (const auto& store = GameHooks::StorePlayerIdAndSave) {
        store(uuid);
    }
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
