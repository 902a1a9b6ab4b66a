#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace Platform {

// The platform's store for products bought with real money.
class Store {
public:
    enum class Outcome {
        // No store to buy from: nothing is charged.
        Unavailable,
        Approved,
        Cancelled,
    };
    using Answer = std::function<void(Outcome)>;

    virtual ~Store() = default;

    // Asks the store to sell one catalogue product; the answer comes once, on the main thread.
    virtual void Buy(std::int32_t product, Answer answer) = 0;

    // Until start-up installs one, and after Install(nullptr), a store that sells nothing.
    static Store& Instance();
    static void SetInstance(std::unique_ptr<Store> store);
};

} // namespace Platform
