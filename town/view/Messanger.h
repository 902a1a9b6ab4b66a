#pragma once

namespace View {

// A walker of the town who can say something: the citizens, the heroes and the captain.
class Messanger {
public:
    virtual ~Messanger() = default;
    // Shows a speech balloon with a line for `seconds`.
    virtual void ShowMessageTimes(float seconds) = 0;
};

} // namespace View
