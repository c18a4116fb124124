// What is drawn over what, back to front. The heroine stands in the Character layer, between Backdrop and Game.
// Popups in which currency is won or spent lie under the top bar, so that its counters stay in sight.
#pragma once

#include "engine/render/visual.h"

struct Sorting {
  SortingLayer layer;
  int order = 0;
};

namespace Sort {

constexpr Sorting kDressingScreen{SortingLayer::Game, 0};
constexpr Sorting kDressingPopup{SortingLayer::Game, 20};

constexpr Sorting kMenu{SortingLayer::Menu, 0};
constexpr Sorting kTabPopup{SortingLayer::Menu, 10};
constexpr Sorting kTabConfirmation{SortingLayer::Menu, 15};
constexpr Sorting kSharedPopup{SortingLayer::Menu, 20};
constexpr Sorting kFreeCurrencyOffer{SortingLayer::Menu, 30};
constexpr Sorting kCurrencyShop{SortingLayer::Menu, 35};
constexpr Sorting kSettings{SortingLayer::Menu, 40};
constexpr Sorting kTopBar{SortingLayer::Menu, 50};

constexpr Sorting kModalPopup{SortingLayer::Popup, 10};
constexpr Sorting kQuitDialog{SortingLayer::Popup, 20};

constexpr Sorting kTutorialDim{SortingLayer::CaseOpening, 55};
constexpr Sorting kBoxOpening{SortingLayer::CaseOpening, 60};

// The tutorial's spotlights take the orders up to 5 in this layer.
constexpr Sorting kTutorialDialog{SortingLayer::AdLoader, 10};
constexpr Sorting kAdCover{SortingLayer::AdLoader, 20};

constexpr Sorting kCurrencyBursts{SortingLayer::Overlay, 0};
constexpr Sorting kInputBlocker{SortingLayer::Overlay, 5};
constexpr Sorting kFade{SortingLayer::Overlay, 10};
constexpr Sorting kConsent{SortingLayer::Overlay, 20};
constexpr Sorting kSignInOverlay{SortingLayer::Overlay, 30};
constexpr Sorting kLoadingScene{SortingLayer::Overlay, 40};
constexpr Sorting kStorage{SortingLayer::Overlay, 45};
constexpr Sorting kNoConnection{SortingLayer::Overlay, 50};
constexpr Sorting kAd{SortingLayer::Overlay, 60};

}  // namespace Sort
