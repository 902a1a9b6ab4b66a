/*
 * Shows a hit's number as a child of the monster and moves it by hand each frame while a tween
 * fades it. The end of the fade destroys the object, so no caller has to keep track of it.
 */
#include "dungeon/view/MonsterDamageEffect.h"

#include "dungeon/view/MonsterLabels.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/TweenAlpha.h"
#include "platform/text/StringFormat.h"

namespace View {

void MonsterDamageEffect::Show(Engine::Transform& monster, std::int64_t damage, float height)
{
    Engine::GameObject& object = monster.Owner().GetScene().CreateObject("DamageEffect");
    object.GetTransform().SetParent(&monster);
    object.GetTransform().SetLocalPosition({-20, height, 0});
    UI::Label& label = MonsterLabels::Make(object, 30, "FFE082");
    label.SetText(Platform::StringFormat::Format(Format, {damage}));
    object.AddComponent<MonsterDamageEffect>();
    auto& fade = object.AddComponent<UI::TweenAlpha>();
    fade.From = 1;
    fade.To = 0;
    fade.SetDuration(LifeSeconds);
    fade.SetOnFinished([&object] { object.Destroy(); });
    fade.PlayForward();
}

void MonsterDamageEffect::LateUpdate()
{
    const Engine::Vector3 at = GetTransform().LocalPosition();
    GetTransform().SetLocalPosition({at.x + m_motion.x, at.y + m_motion.y, at.z + m_motion.z});
    // Lowered after the move, so the number climbs 10, 9, 8 and so on, 55 units in ten frames,
    // before it falls.
    m_motion.y -= 1;
}

} // namespace View
