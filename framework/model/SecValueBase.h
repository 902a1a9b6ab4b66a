#pragma once

#include <bit>
#include <charconv>
#include <cstdint>
#include <deque>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/model/MaskedCopies.h"

namespace QMModel {

// The shape the four masked holders share. `Holder` is the concrete holder, which Clone and Single make.
// Holders are shared by address (listeners, records, steppers), so they are neither copied nor moved; Clone
// makes an independent one. Integer arithmetic wraps in two's complement of T's width.
template <class T, class Holder> class SecValueBase {
public:
    SecValueBase(const SecValueBase&) = delete;
    SecValueBase& operator=(const SecValueBase&) = delete;

    T Value() const { return std::bit_cast<T>(m_copies.Load()); }
    void SetValue(T value) { m_copies.Store(std::bit_cast<Word>(value)); }

    void Add(T rhs) { SetValue(add(Value(), rhs)); }
    void Sub(T rhs) { SetValue(sub(Value(), rhs)); }
    void Mul(T rhs) { SetValue(mul(Value(), rhs)); }
    // Integer division truncates toward zero; a zero divisor gives 0 and the smallest value divided by -1 gives
    // itself.
    void Div(T rhs) { SetValue(div(Value(), rhs)); }

    Holder Clone() const { return Holder(Value(), m_copies.Count()); }
    Holder CloneWithDeploy(int nDeploys) const { return Holder(Value(), nDeploys); }
    static Holder Single(T value) { return Holder(value, 1); }

    // Re-masks; nothing observable changes.
    void Shaking() { m_copies.Rotate(); }

    std::string ToString() const
    {
        if constexpr (std::is_integral_v<T>) {
            return std::to_string(Value());
        } else {
            char text[32];
            const auto end = std::to_chars(text, text + sizeof text, Value()).ptr;
            return std::string(text, end);
        }
    }

protected:
    SecValueBase(T value, int nDeploys)
        : m_copies(std::bit_cast<Word>(value), nDeploys)
    {
    }
    ~SecValueBase() = default;

    static std::deque<Holder> singles(const std::vector<T>& values)
    {
        std::deque<Holder> holders;
        for (const T value : values) {
            holders.emplace_back(value, 1);
        }
        return holders;
    }
    void remask() { m_copies.Rotate(); }

private:
    using Word = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;
    static_assert(sizeof(T) == sizeof(Word));
    using Unsigned = std::make_unsigned_t<std::conditional_t<std::is_integral_v<T>, T, int>>;

    static T add(T a, T b)
    {
        if constexpr (std::is_integral_v<T>) {
            return static_cast<T>(static_cast<Unsigned>(a) + static_cast<Unsigned>(b));
        } else {
            return a + b;
        }
    }
    static T sub(T a, T b)
    {
        if constexpr (std::is_integral_v<T>) {
            return static_cast<T>(static_cast<Unsigned>(a) - static_cast<Unsigned>(b));
        } else {
            return a - b;
        }
    }
    static T mul(T a, T b)
    {
        if constexpr (std::is_integral_v<T>) {
            return static_cast<T>(static_cast<Unsigned>(a) * static_cast<Unsigned>(b));
        } else {
            return a * b;
        }
    }
    static T div(T a, T b)
    {
        if constexpr (std::is_integral_v<T>) {
            // Both cases are undefined in C++; the game's arithmetic defines them.
            if (b == 0) {
                return 0;
            }
            if (a == std::numeric_limits<T>::min() && b == -1) {
                return a;
            }
        }
        return a / b;
    }

    MaskedCopies<Word> m_copies;
};

} // namespace QMModel
