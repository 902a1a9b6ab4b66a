#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace Platform {

// The one process-wide instance of a platform service (preferences, random source, device, clock), installed
// by start-up or by a test.
//
// Nothing installed: the service names a fallback, and the locator holds a fresh one from the start and again
// after every Install(nullptr), so a test that removes its stand-in leaves nothing behind for the next one. A
// service with no sensible stand-in (the device) names none; then Instance() throws std::logic_error, because
// running without it is a fault in how start-up wires the game.
//
// Instance() only reads, so other threads may call it; installing is for start-up and tests, while no other
// thread uses the service.
template <class Service>
class ServiceLocator {
public:
    using Fallback = std::unique_ptr<Service> (*)();

    // `name` completes the error "No <name> installed"; `fallback` may be nullptr.
    ServiceLocator(const char* name, Fallback fallback)
        : m_name(name)
        , m_fallback(fallback)
        , m_installed(makeFallback())
    {
    }

    Service& Instance() const
    {
        if (!m_installed) {
            throw std::logic_error(std::string("No ") + m_name + " installed");
        }
        return *m_installed;
    }

    void Install(std::unique_ptr<Service> service) { m_installed = service ? std::move(service) : makeFallback(); }

private:
    std::unique_ptr<Service> makeFallback() const { return m_fallback ? m_fallback() : nullptr; }

    const char* const m_name;
    const Fallback m_fallback;
    std::unique_ptr<Service> m_installed;
};

} // namespace Platform
