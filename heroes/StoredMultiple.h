#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Model {

// An upgrade multiplier kept in the stored preferences, stepped through a fixed cycle by its popup's button.
class StoredMultiple {
public:
    StoredMultiple(std::string key, std::vector<std::int32_t> cycle);

    // The store maintenance popup's (1, 10, 100), the captain popup's (1, 10, 100) and the piece exchange's
    // (1, 10, 100, 1000, 10000).
    static StoredMultiple MaintainUpgrade();
    static StoredMultiple CaptainUpgrade();
    static StoredMultiple PieceExchange();

    // The stored value; 1 when absent, unreadable or below 1.
    std::int32_t Read() const;
    // Moves to the next value of the cycle (a value outside the cycle stays), stores and returns it.
    std::int32_t Next() const { return Next(Read()); }
    // The same from a value the popup holds (which it may not have stored).
    std::int32_t Next(std::int32_t from) const;

private:
    std::string m_key;
    std::vector<std::int32_t> m_cycle;
};

} // namespace Model
