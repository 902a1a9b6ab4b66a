#include <chrono>
#include <cstdint>

#include <benchmark/benchmark.h>

#include "framework/model/SecValueInt32.h"
#include "framework/model/SecValueInt64.h"

namespace {

constexpr int kBatch = 1024;

template <class Op> double secondsFor(Op op)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kBatch; ++i) {
        op();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Each iteration times a batch of the operation on a plain integer in memory (volatile, so every use is a real
// load or store) and then the same batch on the holder, so both see the same conditions. The reported time is
// the holder's per batch; x_plain_int is the holder's cost as a multiple of the plain integer's.
template <class HolderOp, class PlainOp> void compare(benchmark::State& state, HolderOp holderOp, PlainOp plainOp)
{
    double plainTotal = 0;
    double holderTotal = 0;
    for (auto _ : state) {
        plainTotal += secondsFor(plainOp);
        const double holder = secondsFor(holderOp);
        holderTotal += holder;
        state.SetIterationTime(holder);
    }
    state.counters["ns_per_op"] = holderTotal * 1e9 / (static_cast<double>(state.iterations()) * kBatch);
    state.counters["x_plain_int"] = holderTotal / plainTotal;
}

template <class Holder> void Value(benchmark::State& state)
{
    const Holder holder(12345, static_cast<int>(state.range(0)));
    volatile decltype(holder.Value()) plain = 12345;
    compare(
        state, [&] { benchmark::DoNotOptimize(holder.Value()); },
        [&] {
            const auto value = plain;
            benchmark::DoNotOptimize(value);
        });
}

template <class Holder> void Add(benchmark::State& state)
{
    Holder holder(0, static_cast<int>(state.range(0)));
    volatile decltype(holder.Value()) plain = 0;
    compare(
        state, [&] { holder.Add(3); }, [&] { plain = plain + 3; });
}

} // namespace

// The argument is the number of masked copies.
BENCHMARK(Value<QMModel::SecValueInt32>)->Arg(1)->Arg(4)->UseManualTime();
BENCHMARK(Value<QMModel::SecValueInt64>)->Arg(1)->Arg(4)->UseManualTime();
BENCHMARK(Add<QMModel::SecValueInt32>)->Arg(1)->Arg(4)->UseManualTime();
BENCHMARK(Add<QMModel::SecValueInt64>)->Arg(1)->Arg(4)->UseManualTime();
