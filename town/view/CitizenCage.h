#pragma once

#include "data/text/ITranslatable.h"
#include "engine/Component.h"
#include "engine/Routine.h"

namespace Engine {
class GameObject;
}
namespace Skeletal {
class SkeletonAnimation;
}
namespace UI {
class Label;
}

namespace View {

// The cage in the dungeon: the citizen held captive now, the floor that frees it and what it calls out. When
// the captive changes, the former one has been rescued: the rescue pays its fame, with the rescue popup when
// no other popup is open. Opening the game pays nothing.
class CitizenCage : public Engine::Component, public Model::ITranslatable {
public:
    static constexpr int TranslatorId = -5;
    static constexpr const char* FloorKey = "DungeonTopFloor";

    Skeletal::SkeletonAnimation* Kidnapee = nullptr;
    UI::Label* Message = nullptr;
    Engine::GameObject* MessageBallon = nullptr;
    UI::Label* RescueWave = nullptr;
    int m_kidnappedCitizen = -1;

    static constexpr const char* PrefabPath = "Prefab/Stuffs/CitizenCage";

    static CitizenCage* Instance();
    // Registers the cage's template once.
    static void RegisterPrefab();
    // Makes a cage under `parent`.
    static CitizenCage& Build(Engine::GameObject& parent);

    // Re-evaluates the captive; false (and the cage hidden) once the normal dungeon is cleared.
    bool SetKidnapee();
    void ApplyTranslate() override;

protected:
    // Binds the figure, the balloon and the floor's text.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine balloons();
};

} // namespace View
