#pragma once

#include <memory>

#include "framework/model/Status.h"

namespace QMModel {

// Base of a saved record that exists once. Instance makes it on first use and then runs its Initialize; the
// instance is kept before Initialize runs, so an Initialize that asks for Instance gets the record being set up.
// Instance is for the main thread; by the time the periodic save reads records on the task thread, all exist.
template <class T> class StatusHolder : public Status {
public:
    static T& Instance()
    {
        if (!s_instance) {
            s_instance = std::make_unique<T>();
            s_instance->Initialize();
        }
        return *s_instance;
    }

protected:
    StatusHolder() = default;

private:
    inline static std::unique_ptr<T> s_instance;
};

} // namespace QMModel
