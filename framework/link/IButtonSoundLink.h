#pragma once

#include "framework/link/LinkSlot.h"

namespace QMViewController {

// The click of every button, which the shell's sound manager plays.
class IButtonSoundLink {
public:
    virtual void PlayClickSound() = 0;

protected:
    ~IButtonSoundLink() = default;
};

class NullButtonSoundLink final : public IButtonSoundLink, QMModel::NullLink {
public:
    NullButtonSoundLink()
        : NullLink("The UI shell")
    {
    }
    void PlayClickSound() override { Absent(); }
};

inline QMModel::LinkSlot<IButtonSoundLink, NullButtonSoundLink> ButtonSoundLink{"framework.IButtonSoundLink"};

} // namespace QMViewController
