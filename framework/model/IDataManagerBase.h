#pragma once

#include <cstdint>

#include "engine/Component.h"

namespace QMModel {

// The save manager as the director sees it, without knowing the game's own save manager.
class IDataManagerBase : public Engine::Component {
public:
    // Loaded, models ready and the periodic save (if any) registered.
    virtual bool isInitialized() = 0;
    // Reloads the saved state and saves it.
    virtual void ResetGame() = 0;
    // The current save format version.
    virtual std::int32_t Version() = 0;
    virtual void InitDataAsFirstPlay() = 0;
    virtual void DestroyDataManager() = 0;
};

} // namespace QMModel
