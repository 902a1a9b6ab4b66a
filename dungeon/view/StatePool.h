#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace View {

// The instances of one hero state class. States change many times a minute, so a returned state waits here for
// its next hero instead of being freed; every instance ever made lives until the end of the run, so a stale
// pointer to a returned state never dangles. The pool has no size limit.
template <class T> class StatePool {
public:
    // An idle instance, or a new one. It keeps its old values until its initialiser runs.
    static T& getObject()
    {
        if (!s_idle.empty()) {
            T* state = s_idle.back();
            s_idle.pop_back();
            return *state;
        }
        s_all.push_back(std::make_unique<T>());
        return *s_all.back();
    }
    // A state returned twice is idle once.
    static void Return(T& state)
    {
        if (std::find(s_idle.begin(), s_idle.end(), &state) == s_idle.end()) {
            s_idle.push_back(&state);
        }
    }
    static std::size_t Size() { return s_all.size(); }
    static std::size_t IdleCount() { return s_idle.size(); }

private:
    static inline std::vector<std::unique_ptr<T>> s_all;
    static inline std::vector<T*> s_idle;
};

} // namespace View
