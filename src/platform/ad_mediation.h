// An ad service: it loads and shows full-screen ads by ad unit id, and reports what becomes of each.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/action.h"

enum class AdFormat { Interstitial, Rewarded };

struct AdInfo {
  std::string adUnitId, networkName, format;
  double revenueUsd = 0;
};

// Any may be left empty. Only a rewarded ad raises `rewardReceived`.
struct AdCallbacks {
  Action loaded, loadFailed, displayed, displayFailed, clicked, hidden, rewardReceived;
  std::function<void(const AdInfo&)> revenuePaid;
};

class AdMediation {
 public:
  // The service in use: the house ads, unless another was installed.
  static AdMediation& Get();
  static void Install(std::unique_ptr<AdMediation> service);

  virtual ~AdMediation() = default;

  // A service raises every callback on the main thread.
  virtual void Initialize(const std::string& serviceKey, Action onInitialized) = 0;
  virtual void Subscribe(const std::string& adUnitId, AdFormat format, AdCallbacks callbacks) = 0;
  virtual void Load(const std::string& adUnitId) = 0;
  virtual bool IsReady(const std::string& adUnitId) const = 0;
  virtual void Show(const std::string& adUnitId) = 0;
};
