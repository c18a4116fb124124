/*
 * Queues the reads and updates of the account and sees to it that the account gets a display name.
 * A read that finds no name, or just the default one, may start a naming task, which calls
 * SaveAccountAsync. The answer to an update leads to another read, so a naming that failed comes
 * round again after a growing pause.
 */
#include <deque>

#include "engine/core/json.h"
#include "engine/core/json_parsing.h"
#include "engine/core/log.h"
#include "platform/social_network.h"
#include "services/social_center_internal.h"

namespace SocialCenter {
namespace {

// Updates failed in a row, from which GiveName takes its pause: one second after the first
// failure, two after the second. A success resets it.
int failedUpdates = 0;
TaskHandle naming;

// The account's requests go one at a time, in the order asked: the network has several lanes, and an older name that
// overtook a newer one would undo the player's last choice.
std::deque<Action> accountCalls;
bool accountCallUnderWay = false;

void CallNext() {
  if (accountCallUnderWay || accountCalls.empty()) return;
  accountCallUnderWay = true;
  // Taken off the queue before it runs, because CallWithSession answers at once when signed out,
  // and that answer enters CallNext again.
  const Action call = std::move(accountCalls.front());
  accountCalls.pop_front();
  call();
}

void CallInTurn(std::function<void(const Session&, GameServerClient::OnReply<Account>)> call,
                GameServerClient::OnReply<Account> onReply) {
  accountCalls.push_back([call = std::move(call), onReply = std::move(onReply)] {
    CallWithSession<Account>(call, [onReply](ServerReply<Account> reply) {
      // Cleared before onReply, which may queue a further request through CallInTurn. That request
      // joins the back, behind those already waiting.
      accountCallUnderWay = false;
      onReply(std::move(reply));
      CallNext();
    });
  });
  CallNext();
}

Task GiveName(std::string displayName) {
  if (failedUpdates > 0) co_await WaitForSeconds(RetryPauseSeconds(failedUpdates));
  // The player may have chosen a name during the pause.
  const std::string& current = accountUser->displayName;
  // For the username "abc", both an empty name and "User_abc" count as unnamed.
  const bool unnamed = current.empty() || current == "User_" + accountUser->username;
  if (unnamed && current != displayName) SaveAccountAsync(displayName);
}

void StartNaming(const std::string& displayName) {
  // Only the latest proposal stays pending; an earlier one still in its pause is dropped.
  naming.Stop();
  naming = ServicesNode()->Start(GiveName(displayName));
}

void OnSocialProfile(const std::optional<std::string>& answer) {
  if (!answer) return;
  const Json profile = ParseJsonOrNull(*answer);
  if (profile.contains("name") && profile["name"].is_string() && profile["name"] != "") StartNaming(profile["name"]);
}

void SettleDisplayName(const Account& account, const Action& action) {
  accountUser = account;
  const std::string& name = account.displayName;
  Log::Debug("SocialCenter : LoadAccountAsync: {} IS NULL OR EMPTY: {}", name, name.empty());

  const std::string defaultName = "User_" + account.username;
  if (!name.empty() && name != defaultName) {
    Run(action);
  } else if (SocialNetwork::Get().IsLoggedIn()) {
    // Asked for the default name too, so that a name from the profile can replace it. Without a
    // social login only an empty name is changed.
    SocialNetwork::Get().Read("me?fields=name", OnSocialProfile);
  } else if (name.empty()) {
    StartNaming(defaultName);
  }
}

}  // namespace

void LoadAccountAsync(Action action) {
  Log::Debug("SocialCenter : LoadAccountAsync");
  CallInTurn([](const Session& login, auto onReply) { Client().GetAccount(login, onReply); },
             [action](const ServerReply<Account>& reply) {
               if (reply.value) SettleDisplayName(*reply.value, action);
             });
}

void SaveAccountAsync(const std::string& displayName, std::optional<std::string> username, Action onComplete) {
  const auto update = [displayName, username](const Session& login, auto onReply) {
    Client().UpdateAccount(login, username, displayName, onReply);
  };
  const auto readBack = [onComplete](const ServerReply<Account>& reply) {
    failedUpdates = reply.value ? 0 : failedUpdates + 1;
    if (!reply.value) Log::Info("SocialCenter : SaveAccountAsync : {}", reply.error);
    // Read back even after a failure, since that read is what starts the next try for an account
    // still without a name.
    LoadAccountAsync(onComplete);
  };
  OnceLoggedIn("SocialCenter : SaveAccountAsync", [=] { CallInTurn(update, readBack); });
}

}  // namespace SocialCenter
