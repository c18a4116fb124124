// The tutorial's stages by name, in the order she meets them. Analytics and saved runs know them by number, and screens
// compare them in order, so the numbers never change.
#pragma once

#include <cstdint>

namespace TutorialStage {

enum : int {
  // The first show and its box.
  kWelcome = 0,
  kPickDress = 1,
  kPickShoes = 2,
  kAfterShoes = 3,
  kPickMakeUp = 4,
  kSubmit = 5,
  kOpenBox = 6,
  kBoxOpened = 7,
  kBoxClosed = 8,
  // The tasks, the box shop and the closet.
  kTasksTab = 9,
  kRewardStore = 10,
  kClaimReward = 11,
  kCloseRewardStore = 12,
  kShopTab = 13,
  kStarterBox = 14,
  kOpenStarterBox = 15,
  kClosetTab = 16,
  kClosetItem = 17,
  kItemChosen = 18,
  kItemInfo = 19,
  kCloseItemInfo = 20,
  kHomeTab = 21,
  // A city, an event and the second show.
  kCity = 22,
  kEvent = 23,
  kEventAttributes = 24,
  kShowStats = 25,
  kSecondDress = 26,
  kSecondShoes = 27,
  kSecondNecklace = 28,
  kSecondSubmit = 29,
  kFinished = 30,
};

// What a screen may ask of a running tutorial beside a stage: to end it, or to move it on by one.
constexpr int kStop = -1, kNextStage = -99;
// Where it stands before it ever ran in this process, below kStop.
constexpr int kNeverRan = -2;

// The starter box's slot in the box shop, and what the tutorial's two boxes give, whatever is drawn.
constexpr int kStarterBoxSlot = 6;
constexpr std::int64_t kFirstGiftID = 63729041015088, kSecondGiftID = 63724371946341;

}  // namespace TutorialStage
