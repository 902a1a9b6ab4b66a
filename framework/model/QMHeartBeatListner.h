#pragma once

namespace QMModel {

// Pulsed by the save manager late in every frame with the frame time.
class QMHeartBeatListner {
public:
    virtual void Pulse(float seconds) = 0;
};

} // namespace QMModel
