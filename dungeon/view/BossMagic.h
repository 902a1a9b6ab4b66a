#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "shell/sound/SoundType.h"

namespace Engine {
class GameObject;
}

namespace View {

// A boss skill's full-field magic: shown with its sound when fired, hidden again a fixed wall-clock time later.
// It deals no damage; the monster deals that through the battle model. One of each kind lives in the field;
// a Fire while it plays is ignored.
class BossMagic : public Engine::Component {
public:
    // Plays the magic unless it plays already.
    void Play();
    bool IsPlaying() const { return m_bIsPlaying; }
    // The pictures the magic shows, in the order they appear.
    std::vector<Engine::GameObject*> Parts;

protected:
    BossMagic(std::int64_t durationMs, SoundType sound)
        : Duration(durationMs)
        , m_sound(sound)
    {
    }
    // Shows the parts; by default all at once with one sound.
    virtual void show();
    void showPart(Engine::GameObject& part) const;
    void playSound() const;

    void Start() override;
    void FixedUpdate() override;

    const std::int64_t Duration;

private:
    void hide();

    const SoundType m_sound;
    std::int64_t m_playTimeStamp = 0;
    bool m_bIsPlaying = false;
};

// The one magic of a kind in the field, reached by its kind's static Fire.
template <class Kind> class BossMagicOf : public BossMagic {
public:
    static void Fire()
    {
        if (m_instance != nullptr) {
            m_instance->Play();
        }
    }
    static Kind* Instance() { return m_instance; }

protected:
    using BossMagic::BossMagic;
    void Start() override
    {
        m_instance = static_cast<Kind*>(this);
        BossMagic::Start();
    }
    void OnDestroy() override
    {
        if (m_instance == this) {
            m_instance = nullptr;
        }
    }

private:
    static inline Kind* m_instance = nullptr;
};

// Lightning over every hero: they lose a fifth of their HP.
class BossThunderMagic final : public BossMagicOf<BossThunderMagic> {
public:
    static constexpr std::int64_t DurationMs = 2500;
    BossThunderMagic()
        : BossMagicOf(DurationMs, SoundType::BossThunderMagic)
    {
    }
};

// Rocks striking the field one after another, a tenth of a second apart.
class BossEarthMagic final : public BossMagicOf<BossEarthMagic> {
public:
    static constexpr std::int64_t DurationMs = 2500;
    static constexpr float StrikeSeconds = 0.1f;
    BossEarthMagic()
        : BossMagicOf(DurationMs, SoundType::BossEarthMagic)
    {
    }

protected:
    void show() override;
};

// A whirlwind across the field: the heroes lose half their HP.
class BossWindMagic final : public BossMagicOf<BossWindMagic> {
public:
    static constexpr std::int64_t DurationMs = 1500;
    BossWindMagic()
        : BossMagicOf(DurationMs, SoundType::BossWindMagic)
    {
    }
};

} // namespace View
