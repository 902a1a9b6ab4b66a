/*
 * Holds two values, taken by value and moved into place, so move-only types work.
 */
#pragma once

#include <utility>

namespace QMModel {

// A plain pair.
template <class A, class B> struct QMTuple {
    QMTuple(A First, B Second)
        : first(std::move(First))
        , second(std::move(Second))
    {
    }

    A first;
    B second;
};

} // namespace QMModel
