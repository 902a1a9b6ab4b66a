/*
 * Shows a toast at start when the preferences report that changes are lost on quit.
 */
#include "shell/overlay/UnkeptPreferencesNotice.h"

#include "platform/prefs/Preferences.h"
#include "shell/overlay/ToastMessage.h"

namespace View {

void UnkeptPreferencesNotice::Start()
{
    if (Platform::Preferences::Instance().LostOnQuit()) {
        ToastMessage::Show(TextKey);
    }
}

} // namespace View
