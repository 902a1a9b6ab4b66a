#pragma once

#include "framework/link/IButtonSoundLink.h"
#include "framework/link/IStoreBrakerTimingLink.h"

namespace FrameworkTest {

// Counts the touches the views report to the idle store-breaking clock; installed for its own lifetime.
class CountingStoreBrakerTiming final : public QMViewController::IStoreBrakerTimingLink {
public:
    int resets = 0;
    void ResetTiming() override { ++resets; }

private:
    QMModel::LinkUse<QMViewController::IStoreBrakerTimingLink, QMViewController::NullStoreBrakerTimingLink> m_use{
        QMViewController::StoreBrakerTimingLink, *this};
};

// Counts the button clicks that would sound; installed for its own lifetime.
class CountingButtonSound final : public QMViewController::IButtonSoundLink {
public:
    int sounds = 0;
    void PlayClickSound() override { ++sounds; }

private:
    QMModel::LinkUse<QMViewController::IButtonSoundLink, QMViewController::NullButtonSoundLink> m_use{
        QMViewController::ButtonSoundLink, *this};
};

} // namespace FrameworkTest
