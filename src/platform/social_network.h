// A social network's SDK. A desktop has none, so this base class is the one in use: it initialises at once and is never logged in.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/action.h"

class SocialNetwork {
 public:
  static SocialNetwork& Get() { return *Installed(); }
  static void Install(std::unique_ptr<SocialNetwork> sdk) { Installed() = std::move(sdk); }

  virtual ~SocialNetwork() = default;

  // `onGameShown` gets false while the SDK's own pages cover the game, and true when they go.
  virtual void Initialize(Action onInitialized, std::function<void(bool)> /*onGameShown*/) {
 initialized_ = true;
 Run(onInitialized);
 }
  virtual bool IsInitialized() const { return initialized_; }
  virtual bool IsLoggedIn() const { return false; }
  virtual void ActivateApp() {}

  // A read request. The answer is JSON text, or nothing when the request was cancelled.
  virtual void Read(const std::string& /*query*/, std::function<void(std::optional<std::string>)> onAnswer) {
    onAnswer(std::nullopt);
  }

 private:
  static std::unique_ptr<SocialNetwork>& Installed() {
    static auto sdk = std::make_unique<SocialNetwork>();
    return sdk;
  }

  bool initialized_ = false;
};
