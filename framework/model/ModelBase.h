#pragma once

#include <memory>

namespace QMModel {

// Base of a game model that exists once; Instance makes it on first use and nothing else runs then.
// The save manager calls loadDataFile on each model at start and InitAsFirstPlay when no saved state was found.
template <class T> class ModelBase {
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

    virtual void loadDataFile() = 0;
    virtual void InitAsFirstPlay() = 0;

protected:
    ModelBase() = default;

private:
    inline static std::unique_ptr<T> s_instance;
};

} // namespace QMModel
