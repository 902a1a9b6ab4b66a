#pragma once

namespace QMModel {

// Something the save manager pulses late in every frame.
class QMHeartBeatListner {
public:
    virtual ~QMHeartBeatListner() = default;
    // `delta`: the frame time in seconds.
    virtual void Pulse(float delta) = 0;
};

} // namespace QMModel
