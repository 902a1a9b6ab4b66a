/*
 * One thread keeps swapping a holder's value between two known numbers while the test's own thread
 * reads it back, and a read that equals neither number counts as torn. The check runs on the
 * 64-bit, 32-bit and double holders, with one copy and with four.
 */
#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "framework/model/SecValueDouble.h"
#include "framework/model/SecValueInt32.h"
#include "framework/model/SecValueInt64.h"

using namespace QMModel;

namespace {

// One thread writes two values whose every bit differs while another reads; a torn read would be a mixture.
template <class Holder, class T> void expectNoTornReads(T a, T b, int copies)
{
    Holder holder(a, copies);
    std::atomic<bool> done{false};
    std::thread writer([&] {
        for (int i = 0; i < 200000; ++i) {
            holder.SetValue(i % 2 == 0 ? b : a);
        }
        done = true;
    });
    long reads = 0;
    long torn = 0;
    while (!done) {
        const T seen = holder.Value();
        torn += (seen != a && seen != b) ? 1 : 0;
        ++reads;
    }
    // The writer's lambda holds references to the locals here, so it must end before they go;
    // destroying a joinable std::thread would also terminate the process.
    writer.join();
    EXPECT_EQ(torn, 0) << "out of " << reads << " reads";
}

} // namespace

TEST(SecValueConcurrency, ReaderSeesTheValueBeforeOrAfterAWriteNeverAMixture)
{
    for (const int copies : {1, 4}) {
        expectNoTornReads<SecValueInt64>(std::int64_t{0x0123456789ABCDEF}, ~std::int64_t{0x0123456789ABCDEF}, copies);
        expectNoTornReads<SecValueInt32>(std::int32_t{0x0F0F0F0F}, ~std::int32_t{0x0F0F0F0F}, copies);
        expectNoTornReads<SecValueDouble>(1.0 / 3.0, -12345.678, copies);
    }
}
