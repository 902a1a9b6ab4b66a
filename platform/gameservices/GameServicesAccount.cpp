/*
 * Holds the process-wide account behind one locator that Instance and SetInstance share. Its
 * fallback is an account that refuses the sign-in and drops scores and achievements, so game code
 * needs no special case for a missing platform.
 */
#include "platform/gameservices/GameServicesAccount.h"

#include "platform/ServiceLocator.h"

namespace Platform {
namespace {

// No platform to sign in to.
class NoGameServices final : public GameServicesAccount {
public:
    // A default SignIn has succeeded false; the answer runs before Authenticate returns.
    void Authenticate(SignInAnswer answer) override { answer({}); }
    void ReportScore(const std::string&, std::int64_t) override { }
    void CompleteAchievement(const std::string&) override { }
};

ServiceLocator<GameServicesAccount>& locator()
{
    static ServiceLocator<GameServicesAccount> account(
        "game-services account", [] { return std::unique_ptr<GameServicesAccount>(new NoGameServices()); });
    return account;
}

} // namespace

GameServicesAccount& GameServicesAccount::Instance()
{
    return locator().Instance();
}

void GameServicesAccount::SetInstance(std::unique_ptr<GameServicesAccount> account)
{
    locator().Install(std::move(account));
}

} // namespace Platform
