/*
 * Builds one mover per background picture on the first LateUpdate, and from then on passes each
 * the scroll view's x. ScrollView and the pictures must be set before that frame.
 */
#include "town/view/BackgroundController.h"

#include "engine/GameObject.h"
#include "engine/ui/Panel.h"
#include "framework/view/UIReuseScrollView.h"

namespace View {

void BackgroundController::Initiailize()
{
    if (Scale.size() < BGImagePrefebs.size()) {
        Scale.resize(BGImagePrefebs.size(), 1.0f);
    }
    const float width = ScrollView->panel().ClipSize().x;
    for (std::size_t i = 0; i < BGImagePrefebs.size(); ++i) {
        auto mover = std::make_unique<BackgroundScaleMover>(BGImagePrefebs[i], Scale[i]);
        mover->Prepare(GetTransform(), width);
        // Movers are appended, so a second call would add another full set of layers.
        m_Movers.push_back(std::move(mover));
    }
    m_bIsInitialized = true;
}

void BackgroundController::LateUpdate()
{
    if (!m_bIsInitialized) {
        Initiailize();
    }
    const float s = ScrollView->GetTransform().LocalPosition().x;
    for (const std::unique_ptr<BackgroundScaleMover>& mover : m_Movers) {
        mover->Update(s);
    }
}

} // namespace View
