#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "town/view/BackgroundScaleMover.h"

namespace QMViewController {
class UIReuseScrollView;
}

namespace View {

// The hills and skies behind the town, each layer scrolling at its own fraction of the town's speed, for depth.
// Its object moves with the town's content; the layers' copies are its children.
class BackgroundController : public Engine::Component {
public:
    QMViewController::UIReuseScrollView* ScrollView = nullptr;
    std::vector<BackgroundScaleMover::Picture> BGImagePrefebs;
    // Per layer; a layer without a factor moves with the town (1).
    std::vector<float> Scale;

    const std::vector<std::unique_ptr<BackgroundScaleMover>>& Movers() const { return m_Movers; }
    void Initiailize();

protected:
    void LateUpdate() override;

private:
    std::vector<std::unique_ptr<BackgroundScaleMover>> m_Movers;
    bool m_bIsInitialized = false;
};

} // namespace View
