#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "framework/model/QMTuple.h"

namespace QMModel {

// A list of pairs, in the order added, searchable from either side; duplicates are allowed and the first
// match wins. K and V must be different types.
template <class K, class V> class PairSet {
public:
    void Add(K first, V second) { m_list.emplace_back(std::move(first), std::move(second)); }

    // Throws std::out_of_range when no pair matches.
    const V& Find(const K& key) const { return found(byFirst(key)).second; }
    const K& Find(const V& value) const { return found(bySecond(value)).first; }
    bool Contains(const K& key) const { return byFirst(key) != m_list.end(); }
    bool Contains(const V& value) const { return bySecond(value) != m_list.end(); }

    PairSet Clone() const { return *this; }

private:
    using List = std::vector<QMTuple<K, V>>;

    typename List::const_iterator byFirst(const K& key) const
    {
        return std::find_if(m_list.begin(), m_list.end(), [&](const auto& pair) { return pair.first == key; });
    }
    typename List::const_iterator bySecond(const V& value) const
    {
        return std::find_if(m_list.begin(), m_list.end(), [&](const auto& pair) { return pair.second == value; });
    }
    const QMTuple<K, V>& found(typename List::const_iterator it) const
    {
        if (it == m_list.end()) {
            throw std::out_of_range("Key not found");
        }
        return *it;
    }

    List m_list;
};

} // namespace QMModel
