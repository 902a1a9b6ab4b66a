#pragma once

#include "tests/support/FakeDevice.h"

namespace TestSupport {

// A fake device whose quits land in a counter the test owns, so the count outlives the device.
class CountingDevice final : public FakeDevice {
public:
    explicit CountingDevice(int& quits)
        : m_quits(quits)
    {
    }
    void Quit() override { ++m_quits; }

private:
    int& m_quits;
};

} // namespace TestSupport
