// One paid impression as the advertising mediation SDK reports it, for the revenue events.
#pragma once

#include <string>

namespace Game::Services {

// How sure the SDK is of the price: undisclosed impressions carry no usable revenue.
enum class AdPriceAccuracy { Undisclosed, Estimated, Precise };

// The SDK's names of the ad types the game shows.
inline constexpr const char* AD_TYPE_BANNER = "banner";
inline constexpr const char* AD_TYPE_INTERSTITIAL = "interstitial";
inline constexpr const char* AD_TYPE_REWARDED = "rewarded_video";

struct AdImpression {
    AdPriceAccuracy priceAccuracy = AdPriceAccuracy::Undisclosed;
    std::string adType;     // AD_TYPE_...
    std::string adNetwork;  // the network that filled the slot
    double cpm = 0;         // revenue per thousand impressions, in US dollars
};

}  // namespace Game::Services
