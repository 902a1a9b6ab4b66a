#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace Devserver {

class ServicesDatabase;

// The coupons the services offer from the start, authored as one JSON object from code to reward
// (devserver/coupons.json). Every reward is one the game can read: a flat object of integers and texts with no
// name twice, since the game's reader refuses a reply that repeats a name anywhere, nested or not.
struct CouponCatalogue {
    // The codes and their compactly written rewards, by code. Throws std::invalid_argument naming the
    // file and what is wrong.
    static std::vector<std::pair<std::string, std::string>> Read(const std::filesystem::path& file);
    // Adds every coupon of the file; a code already there takes the file's reward.
    static void Seed(ServicesDatabase& database, const std::filesystem::path& file);
};

// Throws std::invalid_argument unless the code is upper-case letters, digits, '_' and '-', as the game sends it.
void CheckCouponCode(const std::string& code);
// Whether a JSON text names a property twice within one object, at any depth.
bool RepeatsAName(const std::string& text);

} // namespace Devserver
