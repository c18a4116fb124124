/*
 * Checks what the game keeps on disk: the locked data folder, queued writes, preferences, masked
 * balances and login secrets. The fixture opens a temporary folder for each test, and opening it
 * again plays the part of a restart. Writes are requested first and reach the disk when a frame is
 * stepped or the queue is flushed, so tests do one of these before they look at a file. Trouble
 * comes from a hook that is asked before each system call and can make it fail, and from a fake
 * keyring that can refuse or hang.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <fstream>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/scene/frame.h"
#include "platform/atomic_file.h"
#include "engine/core/workers.h"
#include "platform/credential_file.h"
#include "platform/credentials.h"
#include "platform/data_folder.h"
#include "platform/disk_writes.h"
#include "platform/masked_values.h"
#include "platform/preferences.h"
#include "support/folders.h"
#include "support/log_capture.h"
#include "support/part_processes.h"

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

namespace {

// The constructor's body runs once both members exist, so the log also catches what the first
// opening says. The destructor's body runs before they go, so the data folder is closed while its
// directory is still there.
class Stores : public testing::Test {
 protected:
  Stores() { Reopen(); }
  ~Stores() override {
    // The hook may refer to locals of a test body that has already ended, so it goes before
    // anything here touches files.
    SetFileFault(nullptr);
    Credentials::UseKeyring(nullptr);
    DataFolder::Close();
  }

  void Reopen() { DataFolder::Open(folder.Path()); }
  // A missing file reads as empty text, so a test that must tell the two apart asks fs::exists.
  std::string Text(const char* name) { return ReadFile(folder.Path() / name).value_or(""); }

  TempFolder folder;
  LogCapture log;
};

// A keyring stand-in, asked on a thread of its own. One that does not answer says so at once, or hangs until let go.
struct FakeKeyring : Keyring {
  // No value means that the keyring did not answer, while an empty map means that it holds nothing
  // for this folder. The wait gives up the mutex, so LetGo can take it while a read hangs.
  std::optional<std::map<std::string, std::string>> Read(const std::string& folder) override {
    std::unique_lock lock(mutex);
    letGo.wait(lock, [&] { return !hangs; });
    if (!answers) return std::nullopt;
    std::map<std::string, std::string> found;
    for (const auto& [key, secret] : secrets) {
      if (key.first == folder && !secret.empty()) found[key.second] = secret;
    }
    return found;
  }
  bool Store(const std::string& folder, const std::string& name, const std::string& secret) override {
    std::lock_guard lock(mutex);
    if (answers) secrets[{folder, name}] = secret;
    return answers;
  }

  // Looking up a missing name leaves an empty entry behind, which Read passes over.
  std::string Held(const std::string& name) {
    std::lock_guard lock(mutex);
    return secrets[{DataFolder::Path().string(), name}];
  }
  void Answer(bool yes) {
    std::lock_guard lock(mutex);
    answers = yes;
  }
  void LetGo() {
    std::lock_guard lock(mutex);
    hangs = false;
    letGo.notify_all();
  }

  std::mutex mutex;
  std::condition_variable letGo;
  // Keyed by folder and then name, so secrets of one data folder are not found from another.
  std::map<std::pair<std::string, std::string>, std::string> secrets;
  bool answers = true, hangs = false;
};

// Lets the keyring's answers and the writes that follow them arrive.
void SettleCredentials(const std::function<bool()>& done) {
  // Each round waits a millisecond, hands over finished answers on this thread and writes what
  // they caused, for about ten seconds at most. Giving up leaves only this helper; the test itself
  // goes on.
  for (int wait = 0; !(Credentials::Settled() && done()); ++wait) {
    ASSERT_LT(wait, 10'000) << "the keyring's answers never arrived";
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Workers::RunCompleted();
    DiskWrites::Flush();
  }
  // Needed when the condition already held at the first look and the loop never flushed.
  DiskWrites::Flush();
}

}  // namespace

TEST_F(Stores, ASecondCopyOfTheGameIsRefusedUntilTheFirstHasGone) {
  // Runs in a child process forked by EXPECT_EXIT. It leaves through _exit so that no destructors
  // or exit handlers run on the child's copy of the parent's state.
  const auto secondCopy = [&] {
    try {
      Reopen();
    } catch (const std::runtime_error& error) {
      std::fputs(error.what(), stderr);
      _exit(1);
    }
    _exit(0);
  };
  // A fork carries over only the calling thread. A lock held by another one would stay locked in
  // the child for ever.
  ASSERT_EQ(ForkedCopy::Threads(), 1) << "the copies are forked";
  EXPECT_EXIT(secondCopy(), testing::ExitedWithCode(1), "already running");
  DataFolder::Close();
  EXPECT_EXIT(secondCopy(), testing::ExitedWithCode(0), "");
}

TEST_F(Stores, TheDefaultFolderFollowsXdg) {
  setenv("HOME", "/home/ada", 1);
  // The XDG rules allow only absolute paths here, so a relative one is ignored and the folder
  // under HOME is used.
  setenv("XDG_DATA_HOME", "relative", 1);
  EXPECT_EQ(DataFolder::Default(), "/home/ada/.local/share/zovastyle");
  setenv("XDG_DATA_HOME", "/data", 1);
  EXPECT_EQ(DataFolder::Default(), "/data/zovastyle");
}

TEST_F(Stores, OneFramesSavesMakeOneWriteAndUnchangedBytesNone) {
  int made = 0, systemCalls = 0;
  // The count is never below zero, so this hook counts the calls and fails none.
  SetFileFault([&] { return ++systemCalls < 0; });
  // Twenty requests under one name leave only the last: its text "19" is built and written, and
  // the functions of the other nineteen are never called.
  const auto saveOftenInAFrame = [&] {
    for (int i = 0; i < 20; ++i)
      DiskWrites::Request(
          "file", [&made, i] { return ++made, std::to_string(i); }, nullptr);
    Frame::StepFor(0.1f);
  };
  saveOftenInAFrame();
  EXPECT_EQ(made, 1);
  EXPECT_EQ(Text("file"), "19");
  systemCalls = 0;
  saveOftenInAFrame();
  EXPECT_EQ(systemCalls, 0);
}

TEST_F(Stores, PreferencesSurviveAndAFailedWriteIsTriedAgain) {
  SetFileFault([] { return true; });
  Preferences::SetInt("number", -5);
  Preferences::SetString("text", "한국어 \"|;");
  DiskWrites::Flush();
  EXPECT_TRUE(log.Contains("ERROR WHILE SAVING"));
  SetFileFault(nullptr);
  // The failed values are still in memory. Reopening then reads them from the file, which shows
  // that they arrived.
  Preferences::Save();
  Reopen();
  EXPECT_EQ(Preferences::GetInt("number"), -5);
  EXPECT_EQ(Preferences::GetString("text"), "한국어 \"|;");
  // Text under a key asked for as a number gives the caller's default.
  EXPECT_EQ(Preferences::GetInt("text", 7), 7);
}

TEST_F(Stores, AFailedWriteGoesAlongWithTheNextAndEachSpellOfFailuresIsToldOnce) {
  std::vector<bool> told;
  const Subscription listening = DiskWrites::FailingChanged().Add([&](bool failing) { told.push_back(failing); });
  std::string first = "old";
  std::optional<std::string> firstHeard;
  const auto request = [&](const char* name, std::string text) {
    DiskWrites::Request(
        name, [text] { return text; }, nullptr);
  };

  SetFileFault([] { return true; });
  // The text is made when the write happens, not when it is requested, so a later try writes what
  // the variable holds by then. No error means that the file was kept.
  DiskWrites::Request(
      "first", [&] { return first; }, [&](const auto& error) { firstHeard = error.value_or("kept"); });
  DiskWrites::Flush();
  request("second", "2");
  Frame::StepFor(0.1f);
  EXPECT_TRUE(DiskWrites::Failing());
  EXPECT_THAT(firstHeard, testing::Optional(HasSubstr("cannot")));
  SetFileFault(nullptr);
  // Nobody asks for this file again: the request for "third" takes the two failed writes along.
  first = "changed since it failed";
  request("third", "3");
  Frame::StepFor(0.1f);
  EXPECT_EQ(Text("first"), first);
  EXPECT_EQ(Text("second"), "2");
  EXPECT_EQ(firstHeard, "kept");
  EXPECT_FALSE(DiskWrites::Failing());

  // A closed folder takes its failed writes with it.
  SetFileFault([] { return true; });
  request("fourth", "4");
  DiskWrites::Flush();
  // Reopened while calls still fail, so "fourth" gets no last chance to be written.
  Reopen();
  SetFileFault(nullptr);
  request("fifth", "5");
  DiskWrites::Flush();
  EXPECT_FALSE(fs::exists(folder.Path() / "fourth"));
  // Two writes failed in the first spell, yet it is told as one true; the next success gives the
  // false.
  EXPECT_EQ(told, (std::vector{true, false, true, false}));
}

// The folder is copied just before each system call of one frame's change, as a crash there would leave it, and
// opened again; then each call fails in turn. Every copy and every failure must hold the files all old or all new.
TEST_F(Stores, OneFramesChangeOfSeveralFilesLandsWholeWhereverItIsCutShort) {
  // No value stands for a file that is not there, which is how the removal of "c" is compared.
  const std::map<std::string, std::optional<std::string>> old{{"a", "old a"}, {"b", "old b"}, {"c", "old c"}},
      changed{{"a", "new a"}, {"b", "new b"}, {"c", std::nullopt}};
  const auto lay = [&](const fs::path& in) {
    for (const auto& [name, text] : old) std::ofstream(in / name) << *text;
  };
  const auto change = [] {
    DiskWrites::Request(
        "a", [] { return "new a"; }, nullptr);
    DiskWrites::Request(
        "b", [] { return "new b"; }, nullptr);
    DiskWrites::RequestRemoval("c", nullptr);
    DiskWrites::Flush();
  };
  // Any file left over besides the lock makes the folder differ from both states. After a full
  // change only "a" and "b" are found, and "c" is filled in as absent to match.
  const auto whole = [&](const fs::path& in) {
    std::map<std::string, std::optional<std::string>> files;
    for (const auto& entry : fs::directory_iterator(in)) {
      if (entry.path().filename() != "lock") files[entry.path().filename()] = ReadFile(entry.path());
    }
    for (const auto& [name, text] : changed) {
      if (!text && !files.contains(name)) files[name] = std::nullopt;
    }
    return files == old || files == changed;
  };

  const TempFolder crashes;
  // Whole as a crash at this moment would leave the folder, once it is opened again.
  auto wholeAfterACrash = [&, copies = 0]() mutable {
    const fs::path copy = crashes.Path() / std::to_string(++copies);
    fs::create_directories(copy);
    for (const auto& entry : fs::directory_iterator(folder.Path())) fs::copy(entry.path(), copy);
    // Settles a half-made change in the copy without opening it, so the test's own data folder
    // stays the open one.
    FinishFileChanges(copy);
    return whole(copy);
  };

  int calls = 0;
  std::vector<int> torn;
  lay(folder.Path());
  bool copying = false;  // The copy's own system calls are not the change's.
  SetFileFault([&] {
    // While a copy is being made and settled, the hook is entered again from within; those calls
    // are let through uncounted.
    if (std::exchange(copying, true)) return false;
    if (!wholeAfterACrash()) torn.push_back(calls);
    copying = false;
    return ++calls, false;
  });
  change();
  SetFileFault(nullptr);
  // Without this, a change that made few or no system calls would pass for want of moments to
  // check.
  ASSERT_GT(calls, 5);
  EXPECT_THAT(torn, testing::IsEmpty()) << "crashes before these system calls";
  EXPECT_EQ(ReadFile(folder.Path() / "a"), "new a");

  for (int failing = 0; failing < calls; ++failing) {
    lay(folder.Path());
    // Each hook counts from zero and fails a single call: with failing at 2, calls 0 and 1
    // succeed, the third fails and later ones work again.
    SetFileFault([&, call = 0]() mutable { return call++ == failing; });
    change();
    SetFileFault(nullptr);
    EXPECT_TRUE(wholeAfterACrash()) << "system call " << failing << " failed";
    // The crash was tried on a copy; now the real folder is reopened after the same failure.
    Reopen();
    EXPECT_TRUE(whole(folder.Path())) << "system call " << failing << " failed, and the folder was opened again";
  }
}

TEST_F(Stores, ADamagedListOfAChangeLeavesTheSavesAsTheyWereAndKeepsItsFiles) {
  DataFolder::Close();
  std::ofstream(folder.Path() / "a") << "old a";
  std::ofstream(folder.Path() / "a.5.waiting") << "new a";
  // The list breaks off in the middle of a key, so it cannot say which files belong to the change.
  // The waiting text must then be neither applied nor deleted, only renamed.
  std::ofstream(folder.Path() / "changes.list") << R"({"change": "5", "fi)";
  Reopen();
  EXPECT_EQ(Text("a"), "old a");
  EXPECT_EQ(Text("a.5.waiting.damaged"), "new a");
  EXPECT_EQ(Text("changes.list.damaged"), R"({"change": "5", "fi)");
  EXPECT_TRUE(log.Contains("the saves stay as they were"));
}

TEST_F(Stores, DamagedPreferenceFilesAreAllKept) {
  // Neither text is valid JSON. The second round finds the name .damaged taken and must use
  // .2.damaged, or the first file's bytes would be lost.
  for (const char* text : {"{\"first", "second"}) {
    DataFolder::Close();
    std::ofstream(folder.Path() / "preferences.json") << text;
    Reopen();
    Preferences::SetInt("key", 1);
  }
  EXPECT_EQ(Text("preferences.json.damaged"), "{\"first");
  EXPECT_EQ(Text("preferences.json.2.damaged"), "second");
}

TEST_F(Stores, BalancesAreMaskedCheckedAndNeverWrap) {
  MaskedValues::SetInt("coins", 123456);
  Reopen();
  EXPECT_THAT(Text("preferences.json"), Not(HasSubstr("123456")));
  EXPECT_EQ(MaskedValues::GetInt("coins"), 123456);
  // The masked text is copied as it stands to another key. It does not pass the check there, so
  // the default 3 comes back.
  Preferences::SetString("gems", Preferences::GetString("coins"));
  EXPECT_EQ(MaskedValues::GetInt("gems", 3), 3);

  MaskedInt balance = INT_MAX - 1;
  // The true sum would be INT_MAX + 4, and the difference below INT_MIN - 1; both stop at the
  // limit.
  EXPECT_EQ((balance += 5).Value(), INT_MAX);
  balance = -2;
  EXPECT_EQ((balance -= INT_MAX).Value(), INT_MIN);
}

TEST_F(Stores, CredentialsOutliveTheDataFolderAndMoveToTheKeyringOnceItAnswers) {
  const fs::path privateFile = CredentialFile::For(DataFolder::Path());
  const auto kept = [&] { return ReadFile(privateFile).value_or(""); };
  Credentials::Set("token", "first-secret");
  DiskWrites::Flush();
  EXPECT_THAT(kept(), HasSubstr("first-secret"));
  EXPECT_EQ(fs::status(privateFile).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_FALSE(fs::exists(folder.Path() / "credentials.json"));

  // Deleted and made again at the same place, the folder finds its secret.
  DataFolder::Close();
  // The secret survives because the private file lies outside this folder and is found again by
  // the folder's path.
  fs::remove_all(folder.Path());
  Reopen();
  EXPECT_EQ(Credentials::Get("token"), "first-secret");

  // Ownership passes to Credentials on the next line. The plain pointer is kept to steer the fake,
  // and the keyring stays in use until the fixture replaces it.
  auto* keyring = new FakeKeyring;
  Credentials::UseKeyring(std::unique_ptr<Keyring>(keyring));
  SettleCredentials([&] { return keyring->Held("token") == "first-secret" && kept().find("first-secret") == std::string::npos; });
  // The file keeps the name without the secret. That is how a silent keyring can later be told
  // from one that never had the token.
  EXPECT_EQ(Json::parse(kept())["inKeyring"], Json::array({"token"}));
  Reopen();
  SettleCredentials([] { return true; });
  EXPECT_EQ(Credentials::Get("token"), "first-secret");

  // A keyring that does not answer is never taken for one that has nothing, and nothing it holds is lost.
  keyring->Answer(false);
  Reopen();
  SettleCredentials([] { return true; });
  EXPECT_TRUE(Credentials::Unreachable("token"));
  EXPECT_EQ(Credentials::Get("token"), "");
  // Clearing and setting again while the keyring is silent leaves a newer value in the file than
  // the keyring has, and the token no longer counts as unreachable.
  Credentials::Set("token", "");
  Credentials::Set("token", "second-secret");
  DiskWrites::Flush();
  EXPECT_FALSE(Credentials::Unreachable("token"));

  // Back, the keyring takes the newer secret from the file in place of its own.
  keyring->Answer(true);
  Reopen();
  SettleCredentials([&] { return keyring->Held("token") == "second-secret"; });
  EXPECT_EQ(Credentials::Get("token"), "second-secret");
  // The secret may leave the file only after the keyring has it, so this is awaited second.
  SettleCredentials([&] { return kept().find("second-secret") == std::string::npos; });
}

TEST_F(Stores, AKeyringThatHangsIsGivenUpOnAndItsLateAnswerChangesNothing) {
  Credentials::Set("token", "kept-in-the-file");
  DiskWrites::Flush();
  auto* keyring = new FakeKeyring;
  // Filled directly, without the lock, which is fine only because no other thread has the keyring
  // yet.
  keyring->secrets[{DataFolder::Path().string(), "token"}] = "an-older-secret";
  keyring->hangs = true;
  // With no time allowed, the keyring is given up on at once, so everything counts as settled
  // while its read still hangs.
  Credentials::UseKeyring(std::unique_ptr<Keyring>(keyring), std::chrono::milliseconds(0));
  EXPECT_TRUE(Credentials::Settled());
  EXPECT_FALSE(Credentials::KeyringSilentOnUnknownFolder());
  EXPECT_EQ(Credentials::Get("token"), "kept-in-the-file");
  Credentials::Set("other", "set-meanwhile");
  keyring->LetGo();
  SettleCredentials([] { return true; });
  // Settled already held, so the call above may not wait for the late answer. Here it is made to
  // arrive before the checks; otherwise they could pass too early.
  Workers::WaitIdle();
  Workers::RunCompleted();
  EXPECT_EQ(Credentials::Get("token"), "kept-in-the-file");
  EXPECT_EQ(keyring->Held("other"), "");
  EXPECT_TRUE(log.Contains("No keyring answers"));
}

TEST_F(Stores, AnEarlierFoldersCredentialsMoveOutOfItEvenFromADamagedFile) {
  // In turn: a whole file, one cut off inside the second value, one with bytes that are not UTF-8,
  // and one already set aside as damaged. The id is complete in each, so it must be found in each.
  const struct {
    const char* file;
    const char* text;
  } earlier[] = {
      {"credentials.json", R"({"sessionDeviceId": "0a1b2c3d-the-id", "sessionSaved": "a.b.c-token"})"},
      {"credentials.json", R"({"sessionDeviceId": "0a1b2c3d-the-id", "sessionSaved": "a.b.c-tok)"},
      {"credentials.json", "{\"sessionDeviceId\": \"0a1b2c3d-the-id\",\xA5\xA5\xA5"},
      {"credentials.json.damaged", R"({"sessionDeviceId": "0a1b2c3d-the-id", "sess)"},
  };
  for (const auto& [name, text] : earlier) {
    SCOPED_TRACE(text);
    DataFolder::Close();
    fs::remove_all(folder.Path());
    // The private file outlives the folder, so without this a later round would find the id from
    // the round before.
    fs::remove(CredentialFile::For(fs::absolute(folder.Path())));
    fs::create_directories(folder.Path());
    std::ofstream(folder.Path() / name) << text;
    Reopen();
    EXPECT_EQ(Credentials::Get("sessionDeviceId"), "0a1b2c3d-the-id");
    EXPECT_TRUE(log.Contains("\"sessionDeviceId\" was found in"));
    DiskWrites::Flush();
    EXPECT_FALSE(fs::exists(folder.Path() / "credentials.json"));
    // The old file has gone, so this time the id must come from where it was moved to.
    Reopen();
    EXPECT_EQ(Credentials::Get("sessionDeviceId"), "0a1b2c3d-the-id");
  }

  // A file set aside long ago may be older than what the keyring holds.
  auto* keyring = new FakeKeyring;
  keyring->secrets[{DataFolder::Path().string(), "sessionDeviceId"}] = "0a1b2c3d-the-newer-id";
  // With the private file removed, the id left in the folder's damaged file must give way to the
  // keyring's.
  fs::remove(CredentialFile::For(DataFolder::Path()));
  Credentials::UseKeyring(std::unique_ptr<Keyring>(keyring));
  SettleCredentials([] { return true; });
  EXPECT_EQ(Credentials::Get("sessionDeviceId"), "0a1b2c3d-the-newer-id");
}

TEST_F(Stores, ADamagedPrivateFileIsSetAsideWithWhatCanStillBeRead) {
  Credentials::Set("sessionDeviceId", "0a1b2c3d-the-id");
  DiskWrites::Flush();
  const fs::path privateFile = CredentialFile::For(DataFolder::Path());
  std::string text = ReadFile(privateFile).value();
  // The id has 15 characters, so 16 keeps its closing quote too: the value is whole, but the JSON
  // around it is not.
  text.resize(text.find("0a1b2c3d-the-id") + 16);
  std::ofstream(privateFile) << text;
  Reopen();
  EXPECT_EQ(Credentials::Get("sessionDeviceId"), "0a1b2c3d-the-id");
  EXPECT_TRUE(log.Contains("private file of this folder's login was damaged"));
  // The += adds to the file name itself, where /= would begin a new path part. The bytes set aside
  // must equal the damaged ones exactly.
  EXPECT_EQ(ReadFile(fs::path(privateFile) += ".damaged"), text);
}
