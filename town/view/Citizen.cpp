/*
 * Places citizens on the town strip, walks them about and lets them speak. A table of weak
 * references, indexed by citizen number, holds at most one figure per number; placing, removing,
 * choosing and hiding all go through it. Each figure alternates between two states: Update counts
 * the wait down and starts a walk, and LateUpdate moves the figure until it arrives and waits
 * again. The speech balloon has its own timer, which runs in both states.
 */
#include "town/view/Citizen.h"

#include <cmath>
#include <vector>

#include "data/LandStatus.h"
#include "data/text/TextManager.h"
#include "data/text/TextSheets.h"
#include "data/view/layout/LayoutBuilder.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/UIReuseScrollView.h"
#include "platform/random/Random.h"
#include "shell/ResolutionHelper.h"
#include "town/view/TownStrip.h"

namespace View {
namespace {

std::array<Engine::WeakRef<Citizen>, Model::CitizenModel::Citizens> s_citizens;

} // namespace

void Citizen::RegisterPrefab()
{
    Layout::Register(std::string(Model::CitizenModel::CitizenPrefabPath),
        [](Engine::GameObject& root) { root.AddComponent<Citizen>(); });
}

void Citizen::Awake()
{
    m_anim = &UI::Layout::Bind<Skeletal::SkeletonAnimation>(*this, "");
    MessageBalloon = &UI::Layout::Bind<UI::Sprite>(*this, "MessageBalloon").Owner();
    Message = &UI::Layout::Bind<UI::Label>(*this, "MessageBalloon/Message");
}

Citizen* Citizen::Placed(int num)
{
    // Numbers outside the table give null, as does a slot whose citizen is not there.
    return num >= 0 && num < Model::CitizenModel::Citizens ? s_citizens[static_cast<std::size_t>(num)].Get() : nullptr;
}

void Citizen::PlaceCitizen(int num)
{
    TownStrip* strip = TownStrip::Instance();
    // A second call for a citizen already placed does nothing, and without a strip there is no
    // parent to put the figure under.
    if (Placed(num) != nullptr || strip == nullptr || strip->ScrollView == nullptr) {
        return;
    }
    Model::CitizenModel::CitizenSkin(num);
    RegisterPrefab();
    const Engine::Prefab* prefab = Engine::Resources::LoadPrefab(std::string(Model::CitizenModel::CitizenPrefabPath));
    Engine::GameObject& object = prefab->Instantiate(&strip->ScrollView->GetTransform());
    auto* citizen = object.GetComponent<Citizen>();
    s_citizens[static_cast<std::size_t>(num)] = Engine::WeakRef<Citizen>(citizen);
    citizen->setUp(num);
}

void Citizen::KidnapCitizen(int num)
{
    if (Citizen* citizen = Placed(num)) {
        citizen->Owner().Destroy();
        // Cleared at once, so the number can be placed again without waiting for the object to go.
        s_citizens[static_cast<std::size_t>(num)] = {};
    }
}

Citizen* Citizen::ChooseCitizen()
{
    std::vector<Citizen*> placed;
    for (int i = 0; i < Model::CitizenModel::Citizens; ++i) {
        if (Citizen* citizen = Placed(i)) {
            placed.push_back(citizen);
        }
    }
    if (placed.empty()) {
        return nullptr;
    }
    const int a = Platform::Random::Instance().Range(1, 21);
    // The draw starts at 1, hence the - 1: with three citizens placed, a draw of 5 gives 4 % 3 =
    // 1, the second of them.
    return placed[static_cast<std::size_t>((a - 1) % static_cast<int>(placed.size()))];
}

void Citizen::SetAllCitizenActive(bool active)
{
    for (int i = 0; i < Model::CitizenModel::Citizens; ++i) {
        if (Citizen* citizen = Placed(i)) {
            citizen->Owner().SetActive(active);
        }
    }
}

Engine::Vector3 Citizen::RandomTownPosition()
{
    const int end = ResolutionHelper::StoreStartPositionX()
        + Model::LandStatus::Instance().Count() * ResolutionHelper::StoreWidth;
    // The upper bound is kept above LeftMargin, so the range is not empty even when there are no
    // lands.
    const auto x = static_cast<float>(Platform::Random::Instance().Range(LeftMargin, std::max(end, LeftMargin + 1)));
    const float y = TownStrip::heroGenSpotY();
    return {x, y, y};
}

void Citizen::setUp(int number)
{
    m_number = number;
    m_anim->SetSkin(std::string(Model::CitizenModel::CitizenSkin(number)));
    m_anim->SetToSetupPose();
    placeAt(RandomTownPosition());
    GetTransform().SetLocalScale({FigureScale, FigureScale, 1});
    // Must agree with the positive x scale set above, because face() does nothing when the
    // direction is unchanged.
    m_bIsRightDirection = true;
    startWaiting();
}

void Citizen::placeAt(Engine::Vector3 at)
{
    // Lower on the road is nearer: its depth follows its height.
    GetTransform().SetLocalPosition({at.x, at.y, at.y});
}

void Citizen::startWaiting()
{
    m_anim->SetAnimation("waiting", true);
    m_bIsMoving = false;
    m_waitLeft = static_cast<float>(Platform::Random::Instance().Range(MinWaitSeconds, MaxWaitSeconds + 1));
}

void Citizen::startWalking()
{
    movingSpeed = Platform::Random::Instance().Range(MinSpeed, MaxSpeed);
    originPos = GetTransform().LocalPosition();
    m_anim->SetAnimation("walking", true);
    destPos = RandomTownPosition();
    const float dx = destPos.x - originPos.x;
    const float dy = destPos.y - originPos.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // The step added on each LateUpdate. From (100, 50) to (400, 450) the length is 500, so a
    // speed of 2 gives (1.2, 1.6). A destination equal to the origin gives a zero step instead of
    // a division by zero, and the walk ends on its first step.
    dir = length > 0 ? Engine::Vector3{dx / length * movingSpeed, dy / length * movingSpeed, 0} : Engine::Vector3{};
    face(dir.x >= 0);
    m_bIsMoving = true;
}

void Citizen::face(bool right)
{
    if (right == m_bIsRightDirection) {
        return;
    }
    m_bIsRightDirection = right;
    const Engine::Vector3 s = GetTransform().LocalScale();
    // Taking the absolute value first keeps the size: 0.5 becomes -0.5 and later 0.5 again.
    GetTransform().SetLocalScale({right ? std::abs(s.x) : -std::abs(s.x), s.y, s.z});
    // The balloon turns back, so its text reads left to right whichever way the citizen faces.
    const Engine::Vector3 b = MessageBalloon->GetTransform().LocalScale();
    MessageBalloon->GetTransform().SetLocalScale({right ? std::abs(b.x) : -std::abs(b.x), b.y, b.z});
}

void Citizen::Update()
{
    if (m_balloonLeft > 0) {
        m_balloonLeft -= Engine::Time::DeltaTime();
        if (m_balloonLeft <= 0) {
            MessageBalloon->SetActive(false);
        }
    }
    if (!m_bIsMoving) {
        m_waitLeft -= Engine::Time::DeltaTime();
        if (m_waitLeft <= 0) {
            startWalking();
        }
    }
}

void Citizen::LateUpdate()
{
    // The step does not depend on the frame's time, so a stopped clock has to be checked for here
    // or the figure would walk on.
    if (!m_bIsMoving || Engine::Time::TimeScale() == 0) {
        return;
    }
    const Engine::Vector3 at = GetTransform().LocalPosition();
    const Engine::Vector3 next{at.x + dir.x, at.y + dir.y, 0};
    // Which side counts as past depends on where the walk began: going from x 300 to 100, it is
    // passed once next.x is 100 or less.
    const bool passedX = destPos.x >= originPos.x ? next.x >= destPos.x : next.x <= destPos.x;
    const bool passedY = destPos.y >= originPos.y ? next.y >= destPos.y : next.y <= destPos.y;
    placeAt(next);
    // Arrived once past the destination on both axes: a walk along one axis passes the other at its first step.
    if (passedX && passedY) {
        startWaiting();
    }
}

void Citizen::ShowMessageTimes(float seconds)
{
    if (!Owner().ActiveInHierarchy()) {
        return;
    }
    std::vector<Model::LanguageFreeText> lines
        = Model::TextManager::TextSheet(Model::TextSheets::TextSheetType::CitizensInTown);
    // Each citizen has ten lines in the sheet: number 2 draws from 20 to 29. An index past the end
    // of the sheet leaves the text empty.
    const std::size_t line = static_cast<std::size_t>(m_number * 10 + Platform::Random::Instance().Range(0, 10));
    Message->SetText(line < lines.size() ? lines[line].Get() : std::string());
    MessageBalloon->SetActive(true);
    // Calling again while a balloon is open replaces its text and restarts its time.
    m_balloonLeft = seconds;
}

} // namespace View
