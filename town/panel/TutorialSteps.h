#pragma once

// The tutorial steps (CommonStatus.TutorialState) at which the town's panels and popups change what they allow.
namespace View::TutorialSteps {

constexpr int TryBuildStore = 5;
constexpr int FailedBuildStore = 6;
constexpr int PurchaseStore = 14;

} // namespace View::TutorialSteps
