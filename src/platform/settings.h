// Every address, key, id and token of the outside services. They come from one file, `settings.json` in the data
// folder, which docs/settings.md describes; the game plays without it.
#pragma once

#include <filesystem>
#include <string>

struct Settings {
  struct Server {
    std::string address;  // Empty: the game runs a server of its own.
    std::string key;
    std::string trustedCertificates;  // A PEM file to trust in place of the system's authorities.
    int timeoutSeconds = 8;
    // The game's own server, reached through its Unix socket, with an address that only names the host; both are empty
    // in a run where it could not start. Never read from the file.
    bool own = false;
    std::string socket;
  } server;

  struct Remote {
    std::string environmentName = "production";
    std::string environmentId;
  } remoteSettings;

  struct Ads {
    std::string serviceKey;
    std::string interstitialUnitId = "0000000000000001", rewardedUnitId = "0000000000000002";
    std::string platformName = "house";
  } ads;

  struct Analytics {
    std::string applicationId;
    std::string adRevenueToken = "adrevn", tutorialFinishedToken = "tutend";
    std::string rewarded1Token = "rew001", rewarded5Token = "rew005", rewarded10Token = "rew010",
                rewarded20Token = "rew020", rewarded50Token = "rew050";
  } analytics;

  // Each is empty until it is set.
  struct Addresses {
    std::string socialPage1, socialPage2, socialPage3;
    std::string website, support, privacyPolicy, termsAndConditions, chatGroup, storePage;
  } links;
};

// The defaults, overlaid with the file if there is one. A bad value is reported by its name and keeps its default.
Settings LoadSettings(const std::filesystem::path& file);

// The settings of this run.
const Settings& CurrentSettings();
void SetCurrentSettings(Settings settings);
