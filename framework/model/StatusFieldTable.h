#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/model/QMBinaryStream.h"
#include "framework/model/Status.h"

namespace QMModel {

// A record's saved fields described once, each with the local versions in which it exists, so that one table
// both writes the newest layout and reads any older one. A table is built once per record type, as a static,
// from pointers to the record's members; adding a field in local version 4 is one line:
//     const Status::FieldTable<Shop> Shop::Fields{{&Shop::Gold, 1}, {&Shop::Fame, 1, 3}, {&Shop::Name, 4}};
// Besides plain holders (and holders a member points to) a line may stand for elements of a fixed array, a part
// described by its own table, or a counted list, whose count is checked against the bytes left before anything
// is allocated.
template <class Record> class Status::FieldTable {
public:
    static constexpr std::int32_t Newest = std::numeric_limits<std::int32_t>::max();

    // One stored item. load returns false when the record cannot accept what it read (a list count outside
    // its limits), which fails the record's load.
    struct Field {
        std::int32_t since = 0;
        std::int32_t until = Newest;
        std::function<std::size_t(std::int32_t localVersion)> minimumBytes;
        std::function<bool(MemoryStream&, Record&, std::int32_t localVersion)> load;
        std::function<void(MemoryStream&, const Record&, std::int32_t localVersion)> save;
    };

    // The counts a counted list accepts; a fixed array also takes no more than its size.
    struct Limits {
        std::int32_t minimum = 0;
        std::int32_t maximum = std::numeric_limits<std::int32_t>::max();
    };

    // What one line of a table stands for: one field or a run of them.
    class Line {
    public:
        // A holder member (SecValueInt32, SecValueInt64, SecValueFloat, SecValueDouble or std::string), or a
        // smart pointer to one.
        template <class Member>
        Line(Member Record::*member, std::int32_t since = 0, std::int32_t until = Newest)
            : m_fields{holderField<void>(
                [member](auto& record) -> auto& { return held(record.*member); }, since, until)}
        {
        }
        Line(Field field)
            : m_fields{std::move(field)}
        {
        }
        Line(std::vector<Field> fields)
            : m_fields(std::move(fields))
        {
        }

    private:
        friend class FieldTable;
        std::vector<Field> m_fields;
    };

    FieldTable(std::initializer_list<Line> lines)
    {
        for (const Line& line : lines) {
            m_fields.insert(m_fields.end(), line.m_fields.begin(), line.m_fields.end());
        }
    }
    FieldTable(const FieldTable&) = delete;
    FieldTable& operator=(const FieldTable&) = delete;

    // Writes, in order, the fields that exist in `localVersion`.
    void Save(MemoryStream& stream, const Record& record, std::int32_t localVersion) const
    {
        for (const Field& field : m_fields) {
            if (exists(field, localVersion)) {
                field.save(stream, record, localVersion);
            }
        }
    }

    // Reads, in order, the fields that exist in `localVersion`; the others keep their values. False as soon as
    // one is refused.
    bool Load(MemoryStream& stream, Record& record, std::int32_t localVersion) const
    {
        for (const Field& field : m_fields) {
            if (exists(field, localVersion) && !field.load(stream, record, localVersion)) {
                return false;
            }
        }
        return true;
    }

    // The fewest bytes the layout of `localVersion` takes: every list empty, every string "".
    std::size_t MinimumBytes(std::int32_t localVersion) const
    {
        std::size_t bytes = 0;
        for (const Field& field : m_fields) {
            if (exists(field, localVersion)) {
                bytes += field.minimumBytes(localVersion);
            }
        }
        return bytes;
    }

    // A holder stored as another type than it is held in, such as a double holder kept as a float.
    template <class Stored, class Member>
    static Line StoredAs(Member Record::*member, std::int32_t since = 0, std::int32_t until = Newest)
    {
        return Field{holderField<Stored>(
            [member](auto& record) -> auto& { return held(record.*member); }, since, until)};
    }

    // Elements first .. first + count - 1 of a fixed array of holders, in order; Stored as for StoredAs.
    template <class Stored = void, class Holder, std::size_t N>
    static Line Elements(std::array<Holder, N> Record::*array, std::size_t first, std::size_t count,
        std::int32_t since = 0, std::int32_t until = Newest)
    {
        checkRange(first, count, N);
        std::vector<Field> fields;
        for (std::size_t i = first; i < first + count; ++i) {
            fields.push_back(holderField<Stored>(
                [ array, i ](auto& record) -> auto& { return (record.*array)[i]; }, since, until));
        }
        return fields;
    }

    // Arrays stored side by side: element 0 of each array in turn, then element 1 of each, up to `count`.
    template <class Holder, std::size_t N>
    static Line Interleaved(std::initializer_list<std::array<Holder, N> Record::*> arrays, std::size_t count,
        std::int32_t since = 0, std::int32_t until = Newest)
    {
        checkRange(0, count, N);
        std::vector<Field> fields;
        for (std::size_t i = 0; i < count; ++i) {
            for (const auto array : arrays) {
                fields.push_back(holderField<void>(
                    [ array, i ](auto& record) -> auto& { return (record.*array)[i]; }, since, until));
            }
        }
        return fields;
    }

    // A part of the record (held directly or through a smart pointer) described by its own table and read
    // with the record's local version.
    template <class Member, class Part>
    static Line Of(
        Member Record::*member, const FieldTable<Part>& table, std::int32_t since = 0, std::int32_t until = Newest)
    {
        const auto* const parts = &table;
        return Field{since, until, [parts](std::int32_t version) { return parts->MinimumBytes(version); },
            [member, parts](MemoryStream& stream, Record& record, std::int32_t version) {
                return parts->Load(stream, held(record.*member), version);
            },
            [member, parts](MemoryStream& stream, const Record& record, std::int32_t version) {
                parts->Save(stream, held(record.*member), version);
            }};
    }

    // An int32 count and then that many holders. The container is a std::deque of holders or a std::array
    // of them; see List below for what each keeps on a failed load.
    template <class Container>
    static Line List(Container Record::*member, Limits limits = {}, std::int32_t since = 0, std::int32_t until = Newest)
    {
        using Holder = typename Container::value_type;
        return listField(
            member, limits, since, until, [](std::int32_t) { return holderBytes<void, Holder>(); },
            [](MemoryStream& stream, Holder& holder, std::int32_t) {
                loadHolder<void>(stream, holder);
                return true;
            },
            [](MemoryStream& stream, const Holder& holder, std::int32_t) { saveHolder<void>(stream, holder); });
    }

    // An int32 count and then that many parts described by `table`. A std::vector of std::unique_ptr (or a
    // std::deque) becomes the list read only once all of it is read; a std::array is read in place, its
    // elements past the count keeping their values.
    template <class Container, class Part>
    static Line List(Container Record::*member, const FieldTable<Part>& table, Limits limits = {},
        std::int32_t since = 0, std::int32_t until = Newest)
    {
        const auto* const parts = &table;
        return listField(
            member, limits, since, until, [parts](std::int32_t version) { return parts->MinimumBytes(version); },
            [parts](
                MemoryStream& stream, Part& part, std::int32_t version) { return parts->Load(stream, part, version); },
            [parts](
                MemoryStream& stream, const Part& part, std::int32_t version) { parts->Save(stream, part, version); });
    }

private:
    static bool exists(const Field& field, std::int32_t localVersion)
    {
        return localVersion >= field.since && localVersion <= field.until;
    }

    static void checkRange(std::size_t first, std::size_t count, std::size_t size)
    {
        if (first > size || count > size - first) {
            throw std::logic_error("A field table names array elements past the end");
        }
    }

    template <class T> struct IsPointer : std::false_type {
    };
    template <class T> struct IsPointer<std::shared_ptr<T>> : std::true_type {
    };
    template <class T> struct IsPointer<std::unique_ptr<T>> : std::true_type {
    };

    // The holder or part a member is, or points to.
    template <class T> static auto& held(T& member)
    {
        if constexpr (IsPointer<std::remove_const_t<T>>::value) {
            return *member;
        } else {
            return member;
        }
    }

    template <class Holder> using ValueOf = std::remove_cvref_t<decltype(std::declval<const Holder&>().Value())>;

    template <class Stored, class Holder> static std::size_t holderBytes()
    {
        if constexpr (std::is_same_v<Holder, std::string>) {
            return 4;
        } else if constexpr (std::is_void_v<Stored>) {
            return sizeof(ValueOf<Holder>);
        } else {
            return sizeof(Stored);
        }
    }

    template <class Stored, class Holder> static void loadHolder(MemoryStream& stream, Holder& holder)
    {
        if constexpr (std::is_same_v<Holder, std::string>) {
            static_assert(std::is_void_v<Stored>, "a string is stored as a string");
            holder = LoadString(stream);
        } else if constexpr (std::is_void_v<Stored>) {
            Status::Load(stream, holder);
        } else if constexpr (std::is_same_v<Stored, float>) {
            holder.SetValue(static_cast<ValueOf<Holder>>(QMBinaryStream(stream).ReadSingle()));
        } else {
            static_assert(std::is_same_v<Stored, double>, "a converted holder is stored as a float or a double");
            holder.SetValue(static_cast<ValueOf<Holder>>(QMBinaryStream(stream).ReadDouble()));
        }
    }

    template <class Stored, class Holder> static void saveHolder(MemoryStream& stream, const Holder& holder)
    {
        if constexpr (std::is_void_v<Stored>) {
            Status::Save(stream, holder);
        } else {
            Status::Save(stream, static_cast<Stored>(holder.Value()));
        }
    }

    // A field for the holder that `at` finds in a record.
    template <class Stored, class At> static Field holderField(At at, std::int32_t since, std::int32_t until)
    {
        using Holder = std::remove_reference_t<decltype(at(std::declval<Record&>()))>;
        return {since, until, [](std::int32_t) { return holderBytes<Stored, Holder>(); },
            [at](MemoryStream& stream, Record& record, std::int32_t) {
                loadHolder<Stored>(stream, at(record));
                return true;
            },
            [at](MemoryStream& stream, const Record& record, std::int32_t) { saveHolder<Stored>(stream, at(record)); }};
    }

    template <class T> struct IsArray : std::false_type {
    };
    template <class T, std::size_t N> struct IsArray<std::array<T, N>> : std::true_type {
        static constexpr std::size_t Size = N;
    };
    template <class T> struct IsPointerVector : std::false_type {
    };
    template <class T> struct IsPointerVector<std::vector<std::unique_ptr<T>>> : std::true_type {
    };

    template <class Container, class Bytes, class LoadOne, class SaveOne>
    static Field listField(Container Record::*member, Limits limits, std::int32_t since, std::int32_t until,
        Bytes bytes, LoadOne loadOne, SaveOne saveOne)
    {
        if constexpr (IsArray<Container>::value) {
            limits.maximum
                = std::min<std::int32_t>(limits.maximum, static_cast<std::int32_t>(IsArray<Container>::Size));
        }
        // The count itself.
        const auto minimum = [](std::int32_t) -> std::size_t { return 4; };
        const auto load = [member, limits, bytes, loadOne](MemoryStream& stream, Record& record, std::int32_t version) {
            SecValueInt32 read(0, 1);
            Status::Load(stream, read);
            const std::int32_t count = read.Value();
            if (limits.minimum > 0 && count < limits.minimum) {
                return false;
            }
            CheckCount(count, stream, std::max<std::size_t>(bytes(version), 1));
            if (count > limits.maximum) {
                return false;
            }
            const auto n = static_cast<std::size_t>(count);
            Container& list = record.*member;
            if constexpr (IsArray<Container>::value) {
                for (std::size_t i = 0; i < n; ++i) {
                    if (!loadOne(stream, list[i], version)) {
                        return false;
                    }
                }
            } else if constexpr (IsPointerVector<Container>::value) {
                Container loaded;
                for (std::size_t i = 0; i < n; ++i) {
                    auto item = std::make_unique<typename Container::value_type::element_type>();
                    if (!loadOne(stream, *item, version)) {
                        return false;
                    }
                    loaded.push_back(std::move(item));
                }
                list = std::move(loaded);
            } else {
                Container loaded(n);
                for (auto& item : loaded) {
                    if (!loadOne(stream, item, version)) {
                        return false;
                    }
                }
                list = std::move(loaded);
            }
            return true;
        };
        const auto save = [member, saveOne](MemoryStream& stream, const Record& record, std::int32_t version) {
            const Container& list = record.*member;
            if (list.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
                throw StreamError("List too long to save");
            }
            Status::Save(stream, static_cast<std::int32_t>(list.size()));
            for (const auto& item : list) {
                if constexpr (IsPointerVector<Container>::value) {
                    saveOne(stream, *item, version);
                } else {
                    saveOne(stream, item, version);
                }
            }
        };
        return {since, until, minimum, load, save};
    }

    std::vector<Field> m_fields;
};

} // namespace QMModel
