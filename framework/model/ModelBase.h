#pragma once

#include <memory>

namespace QMModel {

// A game model as the save manager drives it: loadDataFile at start, InitAsFirstPlay when no saved state was
// found.
class IGameModel {
public:
    // Reads the model's data tables; a failure throws.
    virtual void loadDataFile() = 0;
    virtual void InitAsFirstPlay() = 0;

protected:
    ~IGameModel() = default;
};

// Base of a game model that exists once; Instance makes it on first use and nothing else runs then.
template <class T> class ModelBase : public IGameModel {
public:
    ModelBase(const ModelBase&) = delete;
    ModelBase& operator=(const ModelBase&) = delete;
    virtual ~ModelBase() = default;

    static T& Instance()
    {
        if (!s_instance) {
            s_instance = std::make_unique<T>();
        }
        return *s_instance;
    }

protected:
    ModelBase() = default;

private:
    inline static std::unique_ptr<T> s_instance;
};

} // namespace QMModel
