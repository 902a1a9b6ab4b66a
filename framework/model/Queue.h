#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace QMModel {

// A fixed-capacity ring buffer; a put into a full queue replaces the oldest item when made with overwrite,
// and is dropped otherwise. One slot always stays free.
template <class T> class Queue {
public:
    Queue(std::int32_t size, bool overwrite)
        : m_queue(checked(size) + 1)
        , m_maxSize(size + 1)
        , m_bOverwrite(overwrite)
    {
    }

    std::int32_t Size() const { return m_size; }
    bool IsEmpty() const { return m_front == m_rear; }
    bool IsFull() const { return m_rear == (m_front + 1) % m_maxSize; }

    // The slots keep their contents but can no longer be reached.
    void Clear()
    {
        m_front = 0;
        m_rear = 0;
        m_size = 0;
    }

    // The i-th item counted from the oldest; T's default value for a position outside the items.
    T operator[](std::int32_t i) const
    {
        if (i < 0 || i % m_maxSize >= m_size) {
            return T{};
        }
        return m_queue[static_cast<std::size_t>((m_rear + i % m_maxSize) % m_maxSize)];
    }

    void PutBack(const T& item)
    {
        if (!IsFull()) {
            m_queue[static_cast<std::size_t>(m_front)] = item;
            m_front = (m_front + 1) % m_maxSize;
            ++m_size;
        } else if (m_bOverwrite) {
            m_queue[static_cast<std::size_t>(m_front)] = item;
            m_front = (m_front + 1) % m_maxSize;
            m_rear = (m_rear + 1) % m_maxSize;
        }
    }

    // T's default value when empty.
    T PopFront()
    {
        if (IsEmpty()) {
            return T{};
        }
        T item = m_queue[static_cast<std::size_t>(m_rear)];
        m_rear = (m_rear + 1) % m_maxSize;
        --m_size;
        return item;
    }

private:
    static std::size_t checked(std::int32_t size)
    {
        if (size < 0 || size == INT32_MAX) {
            throw std::invalid_argument("Bad queue size");
        }
        return static_cast<std::size_t>(size);
    }

    std::vector<T> m_queue;
    std::int32_t m_maxSize;
    bool m_bOverwrite;
    std::int32_t m_front = 0;
    std::int32_t m_rear = 0;
    std::int32_t m_size = 0;
};

} // namespace QMModel
