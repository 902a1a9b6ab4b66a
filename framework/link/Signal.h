#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace QMModel {

// A model's notice to the views that listen. A view keeps the Connection that Connect returns as a member: when
// the view is destroyed the connection goes with it, so a destroyed view is never called.
class Connection {
public:
    Connection() = default;
    Connection(Connection&&) noexcept = default;
    Connection& operator=(Connection&& other) noexcept
    {
        Disconnect();
        m_connected = std::move(other.m_connected);
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    void Disconnect()
    {
        if (m_connected) {
            *m_connected = false;
            m_connected.reset();
        }
    }
    bool Connected() const { return m_connected && *m_connected; }

private:
    template <class... Args> friend class Signal;
    explicit Connection(std::shared_ptr<bool> connected)
        : m_connected(std::move(connected))
    {
    }

    std::shared_ptr<bool> m_connected;
};

template <class... Args> class Signal {
public:
    using Slot = std::function<void(Args...)>;

    [[nodiscard]] Connection Connect(Slot slot)
    {
        auto entry = std::make_shared<Entry>(Entry{std::move(slot), true});
        m_slots.push_back(entry);
        // The connection's flag keeps its entry alive, so disconnecting after the signal went is harmless.
        return Connection(std::shared_ptr<bool>(entry, &entry->connected));
    }

    // Calls every slot connected now, in connection order. A slot may connect or disconnect others meanwhile: one
    // connected during the call waits for the next, one disconnected is skipped.
    void operator()(Args... args)
    {
        std::erase_if(m_slots, [](const std::shared_ptr<Entry>& entry) { return !entry->connected; });
        const std::size_t count = m_slots.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Held here: the slot may disconnect itself, or connect another, which can move the list.
            const std::shared_ptr<Entry> entry = m_slots[i];
            if (entry->connected) {
                entry->slot(args...);
            }
        }
    }

    bool HasListeners() const
    {
        return std::any_of(
            m_slots.begin(), m_slots.end(), [](const std::shared_ptr<Entry>& entry) { return entry->connected; });
    }

private:
    struct Entry {
        Slot slot;
        bool connected;
    };
    std::vector<std::shared_ptr<Entry>> m_slots;
};

} // namespace QMModel
