#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/WeakRef.h"
#include "framework/model/DirectorBase.h"
#include "framework/model/LazyRequest.h"
#include "platform/http/HttpRequestHandle.h"
#include "shell/GameDirector.h"
#include "shell/NetworkTime.h"
#include "shell/PostParameter.h"

// The game's one long-lived controller of the town scene: signs in to the game server once per run (the
// player's id, the server clock, the rankings and banner timings), posts coupons and other requests, counts
// play time and the tower key and store-breaking timers, routes the back key through the views that may
// take it, and records whether the player is in the town. Main thread only; the device's country and push
// token arrive on the device's thread and are handed over whole.
class Director final : public QMModel::DirectorBase<Director> {
public:
    static constexpr const char* AppName = "zadaradeve";
    static constexpr float PostTimeOut = 5.0f;
    static constexpr float TokenWait = 2.0f;

    // The request callback gets the reply body, or none after an error or the time-out.
    using PostCallback = std::function<void(std::optional<std::string> body)>;

    // The title art shown while the town scene loads (set in the scene).
    Engine::WeakRef<Engine::GameObject> TitleBG;
    Engine::WeakRef<Engine::GameObject> TitleNameKo;
    Engine::WeakRef<Engine::GameObject> TitleNameEn;

    // The server clock; none before a sign-in with "time", or without a director.
    static NetworkTime* QMTime();
    // The game server's base address, from the settings.
    static std::string Server();

    std::string locale() override { return LocaleCode(); }
    static std::string LocaleCode();
    std::string PushToken() const;
    bool HasPushToken() const { return !PushToken().empty(); }
    bool IsSignedIn() const { return m_bSignIn; }

    bool BlockTerminateDialog() const { return m_bBlockTerminateDialog; }
    void BlockTerminateDialog(bool blocked) { m_bBlockTerminateDialog = blocked; }

    void Sign();
    std::shared_ptr<Platform::HttpRequestHandle> Coupon(const std::string& code, PostCallback callback);
    std::shared_ptr<Platform::HttpRequestHandle> PostRequest(
        PostParameter& param, const std::string& url, PostCallback callback);
    std::shared_ptr<Platform::HttpRequestHandle> PostRequest(PostParameter& param, const std::string& url);

    View::GameState GetGameState();
    // True when leaving the town for the tower or the raid, false when coming back.
    void ExitTown(bool enter);
    void AndroidBackKeyAction();
    void GCMReceived(const std::string& message);

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;

private:
    // A text written on the device's thread and read on the main thread.
    class SharedText {
    public:
        void Set(std::string text);
        std::string Get() const;

    private:
        mutable std::mutex m_mutex;
        std::string m_text;
    };

    static Engine::Routine signInWait(Director* self);
    static Engine::Routine waitForPost(
        Director* self, std::shared_ptr<Platform::HttpRequestHandle> handle, std::string url, PostCallback callback);
    void onSignIn(std::unique_ptr<QMModel::QMJson> reply, QMModel::LazyRequest::Result result);
    GameDirector& gameDirector();
    void askToQuit();

    bool m_bBlockTerminateDialog = false;
    // Shared with the device's answer, which may come after the director is gone.
    const std::shared_ptr<SharedText> m_pushToken = std::make_shared<SharedText>();
    static SharedText s_localeCode;
    bool m_bSignIn = false;
    bool m_bFirstStepDone = false;
    std::unique_ptr<GameDirector> m_inGameDirector;
    std::unique_ptr<QMModel::LazyRequest> m_signInRequest;
    std::unique_ptr<NetworkTime> m_time;
};
