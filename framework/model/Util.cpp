/*
 * Turns JSON text into a JsonMap in one of two shapes, and gathers small helpers for wall time,
 * the player id and MD5. For both shapes the parser sends token events to a reader: the shared
 * base converts numbers and strings, and the derived reader's slot() picks the entry they land in.
 * ParseJson2 keeps the nesting, while parseJson flattens it. Malformed text and repeated keys
 * leave both as exceptions.
 */
#include "framework/model/Util.h"

#include <limits>
#include <stdexcept>

#include "framework/link/IPlayerRecordLink.h"
#include "platform/crypto/Crypto.h"
#include "platform/json/JsonEvents.h"
#include "platform/log/Log.h"
#include "platform/time/Clock.h"

namespace QMModel {
namespace {

// An int32 where it fits, else an int64.
void setInteger(JsonValue& slot, std::int64_t number)
{
    // 2147483647 is still held as an int32, while 2147483648 is held as an int64, so code reading
    // a number must expect either type.
    if (number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max()) {
        slot.value = static_cast<std::int32_t>(number);
    } else {
        slot.value = number;
    }
}

void setUnsigned(JsonValue& slot, std::uint64_t number)
{
    // Above 9223372036854775807 a cast to int64 would turn negative, so the number becomes a
    // double and may lose its low digits.
    if (number <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        setInteger(slot, static_cast<std::int64_t>(number));
    } else {
        slot.value = static_cast<double>(number);
    }
}

// A new, empty entry under `key`.
JsonValue& insertNew(JsonMap& map, const std::string& key)
{
    // try_emplace leaves an existing entry untouched, so a repeated key ends the parse instead of
    // replacing the first value.
    const auto [it, added] = map.try_emplace(key);
    if (!added) {
        throw std::runtime_error("Duplicate key " + key);
    }
    return it->second;
}

// The token events both readers share; each reader decides where a value goes.
class Reader : public Platform::JsonEvents {
public:
    // Nulls and booleans never ask for a slot and so leave no trace: in the nested reader
    // {"a":null} gives an empty map, and [1,null,2] a list of two.
    bool Null() override { return true; }
    bool Boolean(bool) override { return true; }
    bool Integer(std::int64_t value) override
    {
        setInteger(slot(), value);
        return true;
    }
    bool Unsigned(std::uint64_t value) override
    {
        setUnsigned(slot(), value);
        return true;
    }
    bool Float(double value) override
    {
        slot().value = value;
        return true;
    }
    bool String(std::string& value) override
    {
        slot().value = std::move(value);
        return true;
    }
    bool Error(std::size_t, const std::string& message) override { throw std::runtime_error(message); }

protected:
    // Where the next value goes.
    virtual JsonValue& slot() = 0;
};

// Keeps the nesting: a stack of the open containers, each with its current key.
class NestedReader final : public Reader {
public:
    JsonMap root;

    bool StartObject() override
    {
        if (!m_started) {
            m_started = true;
            // The outermost object is root itself; no container is open yet from which slot()
            // could take an entry.
            m_open.push_back({&root, nullptr, {}});
            return true;
        }
        // The pointer kept on the stack stays good because only the top container grows: the
        // parent gets its next entry after this one is closed and popped.
        JsonMap& added = slot().value.emplace<JsonMap>();
        m_open.push_back({&added, nullptr, {}});
        return true;
    }
    bool StartArray() override
    {
        if (!m_started) {
            throw std::runtime_error("Not start with object");
        }
        JsonList& added = slot().value.emplace<JsonList>();
        m_open.push_back({nullptr, &added, {}});
        return true;
    }
    bool Key(std::string& name) override
    {
        m_open.back().key = name;
        return true;
    }
    bool EndObject() override { return close(); }
    bool EndArray() override { return close(); }
    bool Error(std::size_t position, const std::string& message) override
    {
        if (!m_started) {
            throw std::runtime_error("Not start with object");
        }
        return Reader::Error(position, message);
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
        // For {"a":{"b":1}} the inner close leaves root open and returns true; the outer one
        // empties the stack and returns false.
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

    bool StartObject() override { return true; }
    bool StartArray() override { return true; }
    bool EndObject() override { return true; }
    bool EndArray() override { return true; }
    bool Key(std::string& name) override
    {
        m_key = name;
        return true;
    }

private:
    // Containers get no entry of their own: {"a":{"b":1},"c":2} gives just b and c. Equal names at
    // different depths collide, and {"a":[1,2]} throws at the 2, since both numbers go under a.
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
    // The wall clock can be set back, so a start lying in the future counts as endlessly long ago:
    // at 1000, a start of 400 gives 600 and a start of 4000 gives the maximum.
    return now < since ? std::numeric_limits<std::int64_t>::max() : now - since;
}

std::string Util::GetUniqueID()
{
    return PlayerRecordLink->PlayerId();
}

bool Util::HasUniqueID()
{
    return GetUniqueID() != UnknownPlayerId;
}

void Util::SetUUID(const std::string& uuid)
{
    Platform::Log::Info("Set UUID : " + uuid);
    PlayerRecordLink->StorePlayerIdAndSave(uuid);
}

std::string Util::MD5(std::string_view text)
{
    return Platform::Crypto::Hex(Platform::Crypto::Md5(Platform::Crypto::AsBytes(text)));
}

JsonMap Util::ParseJson2(std::string_view text)
{
    NestedReader reader;
    Platform::ReadJson(text, reader, false);
    // A text that is just null or true passes through the reader without an exception, so the lack
    // of an object has to be caught here.
    if (!reader.Started()) {
        throw std::runtime_error("Not start with object");
    }
    return std::move(reader.root);
}

JsonMap Util::parseJson(std::string_view text)
{
    FlatReader reader;
    Platform::ReadJson(text, reader);
    return std::move(reader.map);
}

} // namespace QMModel
