/*
 * Signs the device in, sends posts to the game server and drives the shell's regular upkeep. Start
 * asks for country and push token, signInWait holds until the data manager is ready and gives
 * those two a limited time, Sign posts them, and onSignIn hands the reply to clock, missions,
 * rankings and banners. Each PostRequest is watched by its own waitForPost routine, which calls
 * the callback at most once. Town, tower, raid and mission work goes through the Shell links,
 * which must be set before they are used here.
 */
#include "shell/Director.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

#include "data/BattleTowerStatus.h"
#include "data/BuffStatus.h"
#include "data/CommonStatus.h"
#include "data/text/LocaleManager.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "framework/link/IPopupLink.h"
#include "framework/model/QMUtil.h"
#include "framework/model/ServiceAddress.h"
#include "framework/model/Util.h"
#include "platform/log/Log.h"
#include "shell/SignInReply.h"
#include "shell/link/IShellDungeonLink.h"
#include "shell/link/IShellMissionsLink.h"
#include "shell/link/IShellPromotionLink.h"
#include "shell/link/IShellRaidLink.h"
#include "shell/link/IShellRankingsLink.h"
#include "shell/link/IShellTowerLink.h"
#include "shell/link/IShellTownLink.h"
#include "shell/popup/PopupManager.h"

using QMModel::LazyRequest;

Director::SharedText Director::s_localeCode;

void Director::SharedText::Set(std::string text)
{
    const std::lock_guard lock(m_mutex);
    m_text = std::move(text);
}

std::string Director::SharedText::Get() const
{
    const std::lock_guard lock(m_mutex);
    // Returns a copy made under the lock, so a later Set cannot change the text a caller is
    // holding.
    return m_text;
}

NetworkTime* Director::QMTime()
{
    Director* director = Find();
    // Null until a sign-in reply has brought a usable time, so callers have to check.
    return director != nullptr ? director->m_time.get() : nullptr;
}

std::string Director::Server()
{
    return QMModel::ServiceAddress::Base(QMModel::ServiceAddress::Game);
}

std::string Director::LocaleCode()
{
    return s_localeCode.Get();
}

std::string Director::PushToken() const
{
    return m_pushToken->Get();
}

void Director::Awake()
{
    // One of the two title names shows: the Korean one for Korean, the other for any other
    // language.
    const bool korean = Model::LocaleManager::CurrentLanguage() == Model::SupportedLanguages::Korean;
    if (Engine::GameObject* background = TitleBG.Get()) {
        background->SetActive(true);
    }
    if (Engine::GameObject* korTitle = TitleNameKo.Get()) {
        korTitle->SetActive(korean);
    }
    if (Engine::GameObject* title = TitleNameEn.Get()) {
        title->SetActive(!korean);
    }
    DirectorBase::Awake();
}

void Director::Start()
{
    m_inGameDirector = std::make_unique<GameDirector>();
    m_bSignIn = false;
    Platform::Log::Info("Push Token Request Start");
    QMModel::QMUtil::Init();
    QMModel::QMUtil::GetCountry([](const std::string& country) { s_localeCode.Set(country); });
    // The token addresses this device's push messages, so only its arrival is logged.
    QMModel::QMUtil::GetPushToken([shared = m_pushToken](const std::string& token) {
        Platform::Log::Info("Push Token Request Result : received, " + std::to_string(token.size()) + " characters");
        // The callback holds its own copy of m_pushToken, so storing the token does not go through
        // the director.
        shared->Set(token);
    });
    // Must exist before the routine below gets to Sign, which returns without sending anything
    // when there is no request object.
    m_signInRequest = std::make_unique<LazyRequest>(*this, 1, true);
    StartRoutine(signInWait(this));
    Shell::ShellTownLink->StartAutoRewards();
}

Engine::Routine Director::signInWait(Director* self)
{
    // This wait has no time limit: without an initialized data manager there is no sign-in.
    co_await Engine::WaitUntil([self] {
        QMModel::IDataManagerBase* manager = self->DataManagerObject();
        return manager != nullptr && manager->isInitialized();
    });
    const float noted = Engine::Time::RealtimeSinceStartup();
    // Ends as soon as both texts are there, or after TokenWait seconds of real time. Sign then
    // goes out with an empty string for whatever is still missing.
    while ((self->PushToken().empty() || LocaleCode().empty())
        && Engine::Time::RealtimeSinceStartup() - noted < TokenWait) {
        co_await Engine::NextFrame();
    }
    self->Sign();
}

void Director::Sign()
{
    if (m_bSignIn || !m_signInRequest) {
        return;
    }
    m_signInRequest->TryRequest(
        [this] {
            // Built inside the callback, so token and country are read when the request is made
            // rather than when Sign is called.
            PostParameter param;
            param.addValue("token", PushToken());
            param.addValue("country", LocaleCode());
            return param.MakeRequest(Server() + "/sign/sign");
        },
        [self = Engine::WeakRef<Director>(this)](std::unique_ptr<QMModel::QMJson> reply, LazyRequest::Result result) {
            // A reply that comes after the director is gone is dropped.
            if (Director* director = self.Get()) {
                director->onSignIn(std::move(reply), result);
            }
        });
}

void Director::onSignIn(std::unique_ptr<QMModel::QMJson> reply, LazyRequest::Result result)
{
    // m_bSignIn stays false on a failure, so a later Sign is not turned away.
    if (result != LazyRequest::Result::Success) {
        return;
    }
    m_bSignIn = true;
    if (!reply) {
        return;
    }
    const Shell::SignInReply read = Shell::SignInReply::Read(*reply);
    // An unusable field is logged and costs just its own step; the rest of the reply is still
    // applied.
    for (const std::string& key : read.Unreadable) {
        Platform::Log::Warning("Director : the sign-in reply's " + key + " is not usable");
    }
    // An id the device already has wins over the one in the reply.
    if (!QMModel::Util::HasUniqueID() && read.Uuid) {
        QMModel::Util::SetUUID(*read.Uuid);
    }
    if (read.Time) {
        try {
            // If the constructor throws, m_time keeps its former value and the daily missions are
            // not started, but rankings and banners below still are. The missions come second so
            // that QMTime already answers when they begin.
            m_time = std::make_unique<NetworkTime>(*read.Time);
            Shell::ShellMissionsLink->InitDailyMissions();
        } catch (const std::out_of_range& e) {
            Platform::Log::Warning(std::string("Director : the sign-in reply's time is not usable: ") + e.what());
        }
    }
    Shell::ShellRankingsLink->StartRankings();
    // A reply can raise the purchased flag here but does not lower it.
    if (read.Purchased) {
        Model::CommonStatus::Instance().SetIsPurchasedUser(true);
    }
    Shell::ShellPromotionLink->SetBannerTimings(read.Timings);
}

std::shared_ptr<Platform::HttpRequestHandle> Director::Coupon(const std::string& code, PostCallback callback)
{
    std::string upper = code;
    // Codes are sent in upper case, so "abC12" goes out as "ABC12". The lambda takes an unsigned
    // char because toupper is undefined for negative values, which bytes above 127 can have in a
    // plain char.
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    PostParameter param;
    param.addValue("CouponCode", upper);
    return PostRequest(param, Server() + "/sign/coupon", std::move(callback));
}

std::shared_ptr<Platform::HttpRequestHandle> Director::PostRequest(
    PostParameter& param, const std::string& url, PostCallback callback)
{
    std::shared_ptr<Platform::HttpRequestHandle> handle = param.MakeRequest(url);
    // The routine shares the handle with the caller, so the request stays alive even when the
    // caller drops the returned pointer.
    StartRoutine(waitForPost(this, handle, url, std::move(callback)));
    return handle;
}

std::shared_ptr<Platform::HttpRequestHandle> Director::PostRequest(PostParameter& param, const std::string& url)
{
    return PostRequest(param, url, nullptr);
}

// Takes handle, url and callback by value: the coroutine outlives the call that started it, and
// references would dangle after the first suspension.
Engine::Routine Director::waitForPost(
    Director*, std::shared_ptr<Platform::HttpRequestHandle> handle, std::string url, PostCallback callback)
{
    // Scaled time, so the wait stands still while the quit question holds the game.
    float waited = 0;
    // IsDone is tested before more time is added, so an answer that arrived during one long frame
    // still counts.
    while (!handle->IsDone()) {
        waited += Engine::Time::DeltaTime();
        if (waited > PostTimeOut) {
            Platform::Log::Warning("Request Timeout " + url);
            if (callback) {
                // Timeout and request error both arrive as nullopt, so a callback cannot tell them
                // apart; an empty body still arrives as a string. The routine ends here, so an
                // answer that comes later is ignored.
                callback(std::nullopt);
            }
            co_return;
        }
        co_await Engine::NextFrame();
    }
    if (!callback) {
        co_return;
    }
    if (handle->Error()) {
        callback(std::nullopt);
        co_return;
    }
    callback(handle->Text());
}

GameDirector& Director::gameDirector()
{
    // Covers a call that comes before Start has created the object.
    if (!m_inGameDirector) {
        m_inGameDirector = std::make_unique<GameDirector>();
    }
    return *m_inGameDirector;
}

View::GameState Director::GetGameState()
{
    return gameDirector().CurrentState();
}

void Director::ExitTown(bool enter)
{
    // enter means that the town is being left: true calls ExitTown, blocks town, field and buff
    // time and hides the captain, and false undoes all of it.
    if (enter) {
        gameDirector().ExitTown();
    } else {
        gameDirector().EnterTown();
    }
    Shell::ShellTownLink->BlockTownTime(enter);
    Shell::ShellDungeonLink->BlockFieldTime(enter);
    Model::BuffStatus::Instance().SetBlockTimeSpend(enter);
    Shell::ShellTownLink->ShowCaptainInTown(!enter);
}

void Director::AndroidBackKeyAction()
{
    const auto topPopup = [] {
        View::PopupManager* popups = View::PopupManager::Existing();
        return popups != nullptr && popups->AndroidBackKeyPopupCheck();
    };
    // The order is the priority. The || stops at the first handler that takes the key, so one
    // press is not passed on to the handlers after it.
    if (Shell::ShellTowerLink->BackKey() || Shell::ShellPromotionLink->BigBannerBackKey()
        || Shell::ShellPromotionLink->PackagePopupsBackKey() || topPopup() || Shell::ShellTownLink->EditBackKey()
        || Shell::ShellRaidLink->EntranceBackKey()) {
        return;
    }
    // With the dialog blocked, a press that nobody took has no effect.
    if (!m_bBlockTerminateDialog) {
        askToQuit();
    }
}

void Director::askToQuit()
{
    const bool shown = QMModel::PopupLink->AskYesOrNo(
        "AreYouSureQuitGame", [] { QMModel::QMUtil::Quit(); }, [] { Engine::Time::SetTimeScale(1); });
    // Frozen only behind a question that shows; otherwise the game would stand still with nothing to answer.
    if (shown) {
        Engine::Time::SetTimeScale(0);
    } else {
        Platform::Log::Warning("Director : the quit question could not be shown");
    }
}

void Director::GCMReceived(const std::string&)
{
    // The message text is not read; its arrival alone prompts the check.
    Shell::ShellTownLink->CheckAutoReward();
}

void Director::FixedUpdate()
{
    const float step = Engine::Time::DeltaTime();
    Model::BattleTowerStatus::Instance().LastKeyGetTime.Add(step);
    Shell::ShellTownLink->StoreBrakerAddTime(step);
    Shell::ShellTownLink->StepAutoRewards(step);
    // The title background stays up until the first fixed step, and the flag makes its removal
    // happen once.
    if (!m_bFirstStepDone) {
        m_bFirstStepDone = true;
        if (Engine::GameObject* background = TitleBG.Get()) {
            background->Destroy();
        }
        TitleBG = {};
    }
}

void Director::Update()
{
    if (Engine::Input::GetBackKeyDown()) {
        AndroidBackKeyAction();
    }
}

void Director::LateUpdate()
{
    // Counts scaled time and so stands still behind the quit question, while the minutes below use
    // real time and run on.
    Model::CommonStatus::Instance().TotalPlayTimeInSecond.Add(Engine::Time::DeltaTime());
    const int minutes = static_cast<int>(Engine::Time::RealtimeSinceStartup() / 60.0f);
    // The division drops the fraction: 119 s gives 1 and 120 s gives 2. The link is called just
    // when the minute is past the last one it counted, not in each frame.
    if (Shell::ShellMissionsLink->DailyMissionLastPlayMins() < minutes) {
        Shell::ShellMissionsLink->DailyMissionCountPlayTime(minutes);
    }
}

void Director::OnApplicationPause(bool paused)
{
    // Told about both the pause and the resume, whereas the tower below acts on the resume alone.
    Shell::ShellTownLink->PauseAutoRewards(paused);
    if (!paused) {
        Shell::ShellTowerLink->ForcePauseOnResume();
    }
}
