#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <stdexcept>

namespace QMModel {

// A fresh random mask for a holder being made; independent of the game's random numbers, so making a holder
// never changes a dice roll.
std::uint64_t DrawMask();

// The storage of a masked holder: up to four copies of the value, each XORed with its own mask drawn when the
// holder is made. A write goes to the next copy and then makes it current, so a reader on another thread always
// finds one whole copy, either the value before a write or the value after it.
template <class Word> class MaskedCopies {
public:
    static constexpr int MaxCopies = 4;

    MaskedCopies(Word plain, int copies)
        : m_count(static_cast<std::uint8_t>(copies))
    {
        if (copies < 1 || copies > MaxCopies) {
            throw std::invalid_argument("A masked holder keeps 1 to 4 copies");
        }
        for (int i = 0; i < copies; ++i) {
            m_masks[i] = static_cast<Word>(DrawMask());
        }
        m_copies[0].store(plain ^ m_masks[0], std::memory_order_relaxed);
        m_current.store(0, std::memory_order_release);
    }
    MaskedCopies(const MaskedCopies&) = delete;
    MaskedCopies& operator=(const MaskedCopies&) = delete;

    int Count() const { return m_count; }

    Word Load() const
    {
        const std::uint8_t current = m_current.load(std::memory_order_acquire);
        return m_copies[current].load(std::memory_order_relaxed) ^ m_masks[current];
    }

    // Holders have one writer, the main thread.
    void Store(Word plain)
    {
        const std::uint8_t current = m_current.load(std::memory_order_relaxed);
        const auto next = static_cast<std::uint8_t>(current + 1 == m_count ? 0 : current + 1);
        m_copies[next].store(plain ^ m_masks[next], std::memory_order_relaxed);
        m_current.store(next, std::memory_order_release);
    }

    // Moves the value to the next copy.
    void Rotate() { Store(Load()); }

private:
    std::array<std::atomic<Word>, MaxCopies> m_copies{};
    std::array<Word, MaxCopies> m_masks{};
    std::atomic<std::uint8_t> m_current{0};
    const std::uint8_t m_count;
};

} // namespace QMModel
