/*
 * Drives a countdown's dial and text, skipping whichever widget is not set; Start leaves the dial
 * full.
 */
#include "town/view/Timer.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace View {

int Timer::Height() const
{
    return Progress != nullptr ? Progress->Height() : 0;
}

void Timer::Start()
{
    if (Progress == nullptr) {
        return;
    }
    if (Nidle != nullptr) {
        // Half the dial's diagonal: 60 by 80 gives 30 and 40, so a width of 50.
        const int w = Progress->Width() / 2;
        const int h = Progress->Height() / 2;
        Nidle->SetWidth(static_cast<int>(std::sqrt(static_cast<double>(w * w + h * h))));
        Nidle->Owner().SetActive(false);
    }
    Progress->SetFillAmount(1);
}

void Timer::setLabel(const std::string& text)
{
    if (Label != nullptr && Label->Text() != text) {
        Label->SetText(text);
    }
}

void Timer::setProgress(float progress)
{
    if (Progress != nullptr) {
        // A quarter done, 0.25, leaves the dial at 0.75.
        Progress->SetFillAmount(1 - progress);
    }
}

} // namespace View
