#pragma once

#include <functional>
#include <string>

namespace QMModel {

// The bridge to the device. Its answers arrive on the device's own thread; each is handed over as one value.
class QMUtil {
public:
    using Callback = std::function<void(const std::string&)>;

    // Asks the device for its install code. Also runs once by itself before the first use of this class, so
    // the director's call at its start is the second request.
    static void Init();
    // The install code: "empty" until the device has answered, "failed" when the request could not be made.
    static std::string GetCode();
    // Logs "QMUtil.GetCountry : <answer>" and hands the answer to `callback`, on the device's thread; the
    // callback should only store it for the main thread.
    static void GetCountry(Callback callback);
    // The same for the push token, whose log line gives only its length.
    static void GetPushToken(Callback callback);
    // Ends the application.
    static void Quit();
};

} // namespace QMModel
