/*
 * Turns reader events into a tree of QMJson objects and lists, then answers typed lookups on it.
 * ParseJson runs a Reader over the text; the Reader keeps a stack of open containers, hands each
 * finished one to its parent and leaves the outermost object in Result. Wrong syntax, a duplicate
 * name or too much nesting either leaves Result unset or throws, and ParseJson answers both with
 * null. The getters look a value up through find and convert between the stored number types and
 * text without changing the tree.
 */
#include "framework/model/QMJson.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/json/JsonEvents.h"

namespace QMModel {
namespace {

// Deeper replies are refused: tearing down a very deep tree would exhaust the stack.
constexpr std::size_t kMaxDepth = 256;

// Reader stores an int64 only when the number does not fit an int32, so for parsed input this
// throws.
std::int32_t checkedInt32(std::int64_t value)
{
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
        throw std::out_of_range("Value is out of range for int32");
    }
    return static_cast<std::int32_t>(value);
}

// A decimal integer of type T in a text, blanks around it allowed.
template <class T> T parseInteger(std::string_view text)
{
    const auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && space(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && space(text.back())) {
        text.remove_suffix(1);
    }
    // from_chars accepts no plus sign, so one is dropped here; "+-5" keeps its plus and is refused
    // below.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') {
        text.remove_prefix(1);
    }
    T value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed, so "12x" and "12.5" are refused. This comes before the
    // range check because from_chars passes over all digits of a number that is too large, which
    // then gets the out_of_range error instead.
    if (end != text.data() + text.size() || text.empty()) {
        throw std::invalid_argument("Value is not an integer");
    }
    if (error == std::errc::result_out_of_range) {
        throw std::out_of_range(sizeof(T) == 4 ? "Value is out of range for int32" : "Value is out of range for int64");
    }
    return value;
}

} // namespace

// Builds the object from the token stream. Returning false stops the reader, also once the top object has
// closed, so whatever follows it is never looked at.
class QMJson::Reader : public Platform::JsonEvents {
public:
    std::unique_ptr<QMJson> Result;

    bool StartObject() override
    {
        m_frames.push_back({std::make_unique<QMJson>(), nullptr, {}});
        // Objects and lists count together: the 257th open container stops the reader with Result
        // still unset, so the whole text is refused.
        return m_frames.size() <= kMaxDepth;
    }

    bool Key(std::string& name) override
    {
        m_frames.back().key = std::move(name);
        return true;
    }

    bool EndObject() override
    {
        auto object = std::move(m_frames.back().object);
        // The finished object must leave the stack first, so that add puts it into its parent
        // under the parent's own key.
        m_frames.pop_back();
        if (m_frames.empty()) {
            Result = std::move(object);
            return false;
        }
        return add(std::move(object));
    }

    bool StartArray() override
    {
        if (m_frames.empty()) {
            return false;
        }
        m_frames.push_back({nullptr, std::make_unique<List>(), {}});
        return m_frames.size() <= kMaxDepth;
    }

    bool EndArray() override
    {
        auto list = std::move(m_frames.back().list);
        m_frames.pop_back();
        return add(std::move(list));
    }

    bool Integer(std::int64_t value) override
    {
        if (value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max()) {
            return add(static_cast<std::int32_t>(value));
        }
        return add(static_cast<std::int64_t>(value));
    }

    bool Unsigned(std::uint64_t value) override
    {
        if (value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return Integer(static_cast<std::int64_t>(value));
        }
        // Above 2^63 - 1 only a double is left and low digits may be lost: 18446744073709551615 is
        // kept as 2^64, for which GetInt64 throws.
        return add(static_cast<double>(value));
    }

    bool Float(double value) override { return add(value); }
    bool String(std::string& value) override { return add(std::move(value)); }

    // Booleans and nulls are skipped, so such a property is simply absent.
    bool Null() override { return !m_frames.empty(); }
    // Inside a list the item vanishes too: [1,null,2] gives two items, and the 2 moves to position
    // 1.
    bool Boolean(bool) override { return !m_frames.empty(); }

    bool Error(std::size_t, const std::string&) override { return false; }

private:
    // An open container. Exactly one of object and list is set, and add chooses by testing list.
    struct Frame {
        std::unique_ptr<QMJson> object;
        std::unique_ptr<List> list;
        std::string key; // the current property name; empty before the first
    };

    // A value outside any object means the text is not an object.
    bool add(Value value)
    {
        if (m_frames.empty()) {
            return false;
        }
        Frame& frame = m_frames.back();
        if (frame.list) {
            frame.list->Items.push_back(std::move(value));
        } else {
            frame.object->add(frame.key, std::move(value));
        }
        return true;
    }

    std::vector<Frame> m_frames;
};

std::unique_ptr<QMJson> QMJson::ParseJson(std::string_view text)
{
    Reader reader;
    try {
        Platform::ReadJson(text, reader, false);
    } catch (const std::exception&) {
        return nullptr;
    }
    if (reader.Result) {
        // The whole input is kept, including text after the object, and only on the outermost
        // object; nested ones have an empty OriginString.
        reader.Result->m_originString = text;
    }
    // Result is a member, not a local variable, so without the explicit move this would try to
    // copy a unique_ptr.
    return std::move(reader.Result);
}

bool QMJson::HasKey(std::string_view key) const
{
    return find(key) != nullptr;
}

std::int32_t QMJson::GetInt32(std::string_view key) const
{
    const Value* value = find(key);
    if (!value) {
        return -1;
    }
    if (const auto* i = std::get_if<std::int32_t>(value)) {
        return *i;
    }
    if (const auto* l = std::get_if<std::int64_t>(value)) {
        return checkedInt32(*l);
    }
    if (const auto* d = std::get_if<double>(value)) {
        const double rounded = std::nearbyint(*d); // the default rounding mode: halves to even
        // The test is negated so that NaN, which fails every comparison, is refused too. Rounding
        // comes first: 2147483647.4 passes, while 2147483647.5 becomes 2147483648 and throws.
        if (!(rounded >= std::numeric_limits<std::int32_t>::min()
                && rounded <= std::numeric_limits<std::int32_t>::max())) {
            throw std::out_of_range("Value is out of range for int32");
        }
        return static_cast<std::int32_t>(rounded);
    }
    if (const auto* s = std::get_if<std::string>(value)) {
        return parseInteger<std::int32_t>(*s);
    }
    throw std::invalid_argument("Value is not a number");
}

std::int64_t QMJson::GetInt64(std::string_view key) const
{
    const Value* value = find(key);
    if (!value) {
        return -1;
    }
    if (const auto* i = std::get_if<std::int32_t>(value)) {
        return *i;
    }
    if (const auto* l = std::get_if<std::int64_t>(value)) {
        return *l;
    }
    if (const auto* d = std::get_if<double>(value)) {
        const double rounded = std::nearbyint(*d);
        // 2^63 itself is not representable in int64, so the upper bound is exclusive.
        if (!(rounded >= -9223372036854775808.0 && rounded < 9223372036854775808.0)) {
            throw std::out_of_range("Value is out of range for int64");
        }
        return static_cast<std::int64_t>(rounded);
    }
    if (const auto* s = std::get_if<std::string>(value)) {
        return parseInteger<std::int64_t>(*s);
    }
    throw std::invalid_argument("Value is not a number");
}

std::string QMJson::GetString(std::string_view key) const
{
    const Value* value = find(key);
    if (!value) {
        return {};
    }
    if (const auto* i = std::get_if<std::int32_t>(value)) {
        return std::to_string(*i);
    }
    if (const auto* l = std::get_if<std::int64_t>(value)) {
        return std::to_string(*l);
    }
    if (const auto* d = std::get_if<double>(value)) {
        // The shortest text that reads back as the same double takes at most 24 characters.
        // to_chars writes no terminating zero, hence the range passed to the string.
        char buffer[32];
        const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, *d);
        return std::string(buffer, end);
    }
    if (const auto* s = std::get_if<std::string>(value)) {
        return *s;
    }
    throw std::invalid_argument("Value is not a text");
}

const QMJson* QMJson::GetJson(std::string_view key) const
{
    // One shared empty object serves every missing key, so lookups can be chained; null is left
    // for a value of another type.
    static const QMJson empty;
    const Value* value = find(key);
    if (!value) {
        return &empty;
    }
    const auto* object = std::get_if<std::unique_ptr<QMJson>>(value);
    return object ? object->get() : nullptr;
}

const QMJson::List* QMJson::GetList(std::string_view key) const
{
    const Value* value = find(key);
    const auto* list = value ? std::get_if<std::unique_ptr<List>>(value) : nullptr;
    return list ? list->get() : nullptr;
}

const QMJson::Value* QMJson::find(std::string_view key) const
{
    const auto it = m_index.find(key);
    // The index holds positions rather than pointers, because m_dict moves its items when it
    // grows.
    return it == m_index.end() ? nullptr : &m_dict[it->second].second;
}

void QMJson::add(std::string key, Value value)
{
    if (m_index.contains(key)) {
        throw std::invalid_argument("Duplicate key " + key);
    }
    // The key is copied into the index before the next line moves it away, and the size before the
    // insert is the new item's position.
    m_index.emplace(key, m_dict.size());
    m_dict.emplace_back(std::move(key), std::move(value));
}

} // namespace QMModel
