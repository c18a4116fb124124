/*
 * Drives running game servers from outside and checks what they answer, what they keep over a
 * restart and what they refuse. Most tests share a fixture that starts a server and signs one
 * player in, then talk through GameServerClient, whose reply carries a value or an error text with
 * the HTTP status in it. Malformed or forged requests go through raw HTTP instead. Where a test
 * changes the server's options or opens its data, it stops the server first and starts it again
 * afterwards, and tests about time move WallClock rather than wait.
 */
#include <gmock/gmock.h>

#include <jwt/jwt.hpp>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "platform/http.h"
#include "server/store.h"
#include "support/child_process.h"
#include "support/test_server.h"

using testing::HasSubstr;

namespace {

// 24 * 60 * 60 * 1000. A UTC day begins at each whole multiple of it since 1970, which the outfit
// test counts on.
constexpr std::int64_t kDayMillis = 86'400'000;

// Builds long JSON lists for the limit cases: Repeated("0,", 200) + "0" is a list of 201 values,
// with no comma left at its end.
std::string Repeated(std::string_view text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

class Protocol : public testing::Test {
 protected:
  // The bearer goes out as given, so a test can put a login token, the server key or rubbish
  // there. The path needs its leading slash, since it is appended directly to the address.
  Http::Response Send(const char* method, const std::string& path, const std::string& bearer,
                      const std::string& body = "") {
    return Http::Send({method, server.ClientSettings().address + path, bearer, body});
  }
  // Signs in anew for each call, so the token is issued under whatever clock the test has set by
  // then. The doubled braces are literal ones: version 100 sends {"version":100}.
  ServerReply<std::string> Outfit(int version) {
    return Ask<std::string>(client, &GameServerClient::CallFunction, SignIn(client, "device-of-ada"), "getootd_js",
                            fmt::format(R"({{"version":{}}})", version));
  }

  // The order of these three matters: members are initialised as declared, the client needs the
  // server's settings and the sign-in needs the client.
  TestServer server;
  GameServerClient client = server.Client();
  Session ada = SignIn(client, "device-of-ada");
};

TEST_F(Protocol, ADeviceKeepsItsAccountAndObjectsOverARestartAndIsStoredOnlyAsAHash) {
  // The fixture's sign-in was the first with this id, so it made the account.
  EXPECT_TRUE(ada.created);
  // An object that was not written yet reads as an empty value, not as an error.
  EXPECT_EQ(ReadSave(client, ada, "avatar").value, "");
  // Quotes, a line break, a letter beyond ASCII and a zero byte must all survive the JSON and the
  // database. The zero is added as a char because inside the literal it would end the string
  // there.
  const std::string awkward = std::string("'); DROP TABLE objects;-- \"é\n") + '\0' + "end";
  ASSERT_TRUE(WriteSave(client, ada, "avatar", "first").value);
  ASSERT_TRUE(WriteSave(client, ada, "avatar", awkward).value);
  // No username is given, only a display name; the last line of the test checks that the username
  // stayed as it was.
  ASSERT_TRUE(Ask<Account>(client, &GameServerClient::UpdateAccount, ada, std::nullopt, "Ада").value);

  server.Stop();
  // Looks at each file in the folder rather than at the database alone, so that an id left behind
  // in a file beside it would be found as well.
  for (const auto& file : std::filesystem::directory_iterator(server.options.dataFolder)) {
    EXPECT_THAT(*ReadFile(file), Not(HasSubstr("device-of-ada")));
    EXPECT_EQ(file.status().permissions() & std::filesystem::perms::others_all, std::filesystem::perms::none);
  }
  server.Start();

  EXPECT_EQ(ReadSave(client, ada, "avatar").value, awkward);
  // The same id must find the stored account by its hash, so nothing is created and the user id is
  // the old one.
  const Session again = SignIn(client, "device-of-ada");
  EXPECT_FALSE(again.created);
  EXPECT_EQ(again.userId, ada.userId);
  const Account account = Ask<Account>(client, &GameServerClient::GetAccount, again).value.value();
  EXPECT_EQ(account.displayName, "Ада");
  EXPECT_EQ(account.username, ada.username);
}

// It holds the signing secret: whoever reads it can sign in as anyone.
TEST(Database, IsReadableByItsOwnerOnlyEvenWhenItWasLeftOpen) {
  const TempFolder folder;
  std::filesystem::create_directories(folder.Path() / "data");
  const std::filesystem::path file = folder.Path() / "data/server.db";
  // The temporary stream creates an empty file and closes it at once; the next line then opens it
  // to everyone, so the server has to narrow an existing file and not merely create a new one
  // well.
  std::ofstream{file};
  std::filesystem::permissions(file, std::filesystem::perms::all);
  const GameServer server({.dataFolder = folder.Path() / "data", .serverKey = "the-key-of-the-tests"});
  // The server still runs here, so files that exist only while the database is open are checked
  // too.
  for (const auto& made : std::filesystem::directory_iterator(folder.Path() / "data")) {
    EXPECT_EQ(made.status().permissions() & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none)
        << made.path().filename();
  }
}

TEST_F(Protocol, OnePlayerIsRefusedAnothersObjectsAndUsername) {
  ASSERT_TRUE(WriteSave(client, ada, "inventory", "hers").value);
  Session eve = SignIn(client, "device-of-eve");
  // Both players use the same key, yet eve finds nothing under it: objects belong to an account
  // and a key together.
  EXPECT_EQ(ReadSave(client, eve, "inventory").value, "");
  std::string shouted = ada.username;
  // The parameter is an unsigned char because toupper is undefined for negative values, which a
  // plain char can hold.
  std::ranges::transform(shouted, shouted.begin(), [](unsigned char letter) { return std::toupper(letter); });
  // A username is taken whatever its letter case, so the shouted form must be refused like the
  // exact one.
  for (const std::string& taken : {ada.username, shouted}) {
    EXPECT_THAT(Ask<Account>(client, &GameServerClient::UpdateAccount, eve, taken, "Eve").error, HasSubstr("409"));
  }

  // Only the id changes while the token remains eve's. The server must therefore compare the
  // account in the address with the one in the token, and answer 403 where they differ.
  eve.userId = ada.userId;
  EXPECT_THAT(ReadSave(client, eve, "inventory").error, HasSubstr("403"));
  EXPECT_THAT(WriteSave(client, eve, "inventory", "mine").error, HasSubstr("403"));
  EXPECT_EQ(ReadSave(client, ada, "inventory").value, "hers");
}

// A device that signed in with an id others could work out moves its account to a secret one.
TEST_F(Protocol, AReplacedDeviceIdOpensNoAccountAtAll) {
  ASSERT_TRUE(WriteSave(client, ada, "inventory", "hers").value);
  // Gives a value when the move was accepted. The session decides whose account moves, the id is
  // the one it moves to.
  const auto replace = [&](const Session& as, const std::string& id) {
    return Ask<std::monostate>(client, &GameServerClient::ReplaceDevice, as, id);
  };
  // The move is asked for twice with the same session and the same new id. The second must succeed
  // as well, since a device that lost the first answer has no other way to learn that it worked.
  ASSERT_TRUE(replace(ada, "the-secret-of-ada").value);
  EXPECT_TRUE(replace(ada, "the-secret-of-ada").value) << "asked again after a lost answer";

  const Session again = SignIn(client, "the-secret-of-ada");
  EXPECT_EQ(again.userId, ada.userId);
  EXPECT_EQ(ReadSave(client, again, "inventory").value, "hers");
  // The old id is turned away with 403. Were it merely forgotten, this sign-in would make a new,
  // empty account instead.
  const auto old = Ask<Session>(client, &GameServerClient::AuthenticateDevice, std::string("device-of-ada"));
  EXPECT_THAT(old.error, HasSubstr("403"));

  const Session eve = SignIn(client, "device-of-eve");
  // Neither the id in use nor the one given up can be claimed by another account, and the failed
  // attempts leave eve's own id working.
  for (const char* taken : {"the-secret-of-ada", "device-of-ada"})
    EXPECT_THAT(replace(eve, taken).error, HasSubstr("409"));
  EXPECT_EQ(SignIn(client, "device-of-eve").userId, eve.userId);
}

// Whoever worked the old id out and signed in with it before the move keeps nothing: neither its login nor a refresh.
TEST_F(Protocol, ReplacingTheDeviceIdEndsEverySessionOpenedWithTheOldOne) {
  // A second session on the same account and the same old id. The move is made through ada's
  // session, yet both have to end.
  const Session other = SignIn(client, "device-of-ada");
  ASSERT_TRUE(Ask<std::monostate>(client, &GameServerClient::ReplaceDevice, ada, "the-secret-of-ada").value);

  for (const Session& before : {ada, other}) {
    EXPECT_TRUE(ReadSave(client, before, "inventory").unauthorized);
    EXPECT_TRUE(WriteSave(client, before, "inventory", "theirs").unauthorized);
    EXPECT_TRUE(Ask<Session>(client, &GameServerClient::RefreshSession, before).unauthorized);
    // As a move that came second.
    EXPECT_THAT(Ask<std::monostate>(client, &GameServerClient::ReplaceDevice, before, "an-id-of-their-own").error,
                HasSubstr("409"));
  }
  // Only a sign-in with the new id opens the account again. The empty inventory shows that the
  // refused writes above left nothing behind.
  const Session after = SignIn(client, "the-secret-of-ada");
  EXPECT_EQ(ReadSave(client, after, "inventory").value, "");
  EXPECT_TRUE(Ask<Session>(client, &GameServerClient::RefreshSession, after).value);
}

TEST_F(Protocol, ForgedAndExpiredTokensAreRefused) {
  const std::string& token = ada.authToken;
  const Session eve = SignIn(client, "device-of-eve");
  // Everything up to and including the last dot, which is the header and claims without the
  // signature: "h.c.s" gives "h.c.".
  const std::string signedPart = token.substr(0, token.rfind('.') + 1), eves = eve.authToken;
  // In order: no token, dots alone, a missing signature, one cut short by a character, the
  // signature of another token, a header that names no algorithm with an empty signature, a token
  // for the same device id from another server, a refresh token used as a login, and the server
  // key.
  const std::string forgeries[] = {
      "",
      "..",
      signedPart,
      token.substr(0, token.size() - 1),
      signedPart + eves.substr(eves.rfind('.') + 1),
      "eyJhbGciOiJub25lIn0" + signedPart.substr(token.find('.')),  // {"alg":"none"}
      SignIn(TestServer().Client(), "device-of-ada").authToken,
      ada.refreshToken,
      server.options.serverKey,
  };
  for (const std::string& forged : forgeries) EXPECT_EQ(Send("GET", "/v1/account", forged).status, 401) << forged;
  // The reverse mix-up: a login token must not serve as a refresh token, although its signature is
  // right.
  EXPECT_TRUE(Ask<Session>(client, &GameServerClient::RefreshSession, Session{.refreshToken = token}).unauthorized);

  // A week ends the login token but not the refresh token, which still buys a new session.
  WallClock::Skip(7 * kDayMillis);
  EXPECT_TRUE(ReadSave(client, ada, "avatar").unauthorized);
  const Session refreshed = Ask<Session>(client, &GameServerClient::RefreshSession, ada).value.value();
  EXPECT_TRUE(ReadSave(client, refreshed, "avatar").value);
  // A refresh token serves once, so that one copied from a player is of no use once she has used it.
  EXPECT_TRUE(Ask<Session>(client, &GameServerClient::RefreshSession, ada).unauthorized);
  EXPECT_TRUE(Ask<Session>(client, &GameServerClient::RefreshSession, refreshed).value);
  // 7 + 23 = 30 days after eve signed in. Her refresh token was not used before, so its age alone
  // is what refuses it.
  WallClock::Skip(23 * kDayMillis);
  EXPECT_TRUE(Ask<Session>(client, &GameServerClient::RefreshSession, eve).unauthorized);
}

// As from someone who holds the secret, or from an older server: the signature is right, the claims are not.
TEST_F(Protocol, ASignedTokenWithoutItsClaimsIsRefused) {
  // The store is opened directly on the server's folder, so the server is stopped meanwhile. The
  // temporary store is gone again by the end of the statement, before the server starts.
  server.Stop();
  const std::string secret = Store(server.options.dataFolder).SigningSecret();
  server.Start();
  const auto signedWith = [&](const Json& claims) {
    // JWT parts use the URL alphabet without padding. The second call rewrites the text in place
    // and returns its new length, so the resize is what cuts the padding off.
    const auto encode = [](const std::string& text) {
      std::string encoded = jwt::base64_encode(text.data(), text.size());
      encoded.resize(jwt::base64_uri_encode(encoded.data(), encoded.size()));
      return encoded;
    };
    const std::string signedPart = encode(R"({"alg":"HS256","typ":"JWT"})") + "." + encode(claims.dump());
    const auto [mac, error] = jwt::HMACSign<jwt::algo::HS256>::sign(secret, signedPart);
    return signedPart + "." + encode(mac);
  };
  // The claims lie between the first dot and the last. In "hh.cccc.ss" they start at 3 and the
  // last dot is at 7, which leaves 7 - 3 = 4 characters to decode.
  const size_t claimsFrom = ada.authToken.find('.') + 1;
  const std::string device =
      Json::parse(jwt::base64_uri_decode(ada.authToken.data() + claimsFrom, ada.authToken.rfind('.') - claimsFrom))
          .at("dev");
  // The expiry is in seconds, not milliseconds, and falls in the year 2096.
  const Json good = {
      {"use", "login"}, {"sub", ada.userId}, {"name", ada.username}, {"exp", 4'000'000'000}, {"dev", device}};
  // The control: a token built here with every claim in place is accepted, so a 401 below comes
  // from the claim that was changed and not from the way the token is made.
  ASSERT_EQ(Send("GET", "/v1/account", signedWith(good)).status, 200);

  // Each claim is first left out and then given the wrong type: a string for exp, the number 7 for
  // the others. Both must end in a 401, not in a server error.
  for (const char* claim : {"use", "sub", "name", "exp", "dev"}) {
    Json lacking = good;
    lacking.erase(claim);
    EXPECT_EQ(Send("GET", "/v1/account", signedWith(lacking)).status, 401) << claim;
    lacking[claim] = claim == std::string("exp") ? Json("4000000000") : Json(7);
    EXPECT_EQ(Send("GET", "/v1/account", signedWith(lacking)).status, 401) << claim;
  }
  // A right signature and the right use do not suffice for a refresh: the server did not issue
  // this one.
  Json refresh = good;
  refresh["use"] = "refresh";
  EXPECT_TRUE(Ask<Session>(client, &GameServerClient::RefreshSession, Session{.refreshToken = signedWith(refresh)})
                  .unauthorized);
}

TEST_F(Protocol, ABadRequestGetsAClearRefusal) {
  const std::string key = server.options.serverKey, token = ada.authToken,
                    saves = "/v1/storage/" + ada.userId + "/saves/", together = "/v1/storage/" + ada.userId + "/saves";
  // Each row is one request with the status and a piece of the reason expected back. The sizes sit
  // around the limits: 201 list values pass and 301 do not, a single object's body is one byte
  // over a mebibyte, and the ninth object of a list is one more than the 8 allowed. Bodies of mere
  // spaces get 413 rather than 400, so size is judged before the JSON.
  const struct {
    const char* method;
    std::string path, bearer, body;
    int status;
    const char* reason;
  } cases[] = {
      {"POST", "/v1/auth/device", "guess", R"({"deviceId":"0123456789"})", 401, "server key"},
      {"GET", "/v1/settings/production", token, "", 401, "server key"},
      {"POST", "/v1/auth/device", key, "{", 400, "JSON object"},
      {"POST", "/v1/auth/device", key, R"({"deviceId":"short"})", 400, "deviceId"},
      {"POST", "/v1/auth/device", key, "{\"deviceId\":" + std::string(400, '[') + std::string(400, ']') + "}", 400,
       "nests deeper"},
      {"POST", "/v1/auth/device", key, R"({"deviceId":"0123456789","x":[)" + Repeated("0,", 200) + "0]}", 200, "token"},
      {"POST", "/v1/auth/device", key, R"({"deviceId":"0123456789","x":[)" + Repeated("0,", 300) + "0]}", 400,
       "more than 256 values"},
      {"POST", "/v1/auth/device", key, R"({"deviceId":")" + std::string(2000, '0') + "\"}", 413, "too large"},
      {"DELETE", "/v1/account", token, "", 405, "method"},
      {"GET", "/v1/nothing", token, "", 404, "address"},
      {"PUT", "/v1/account", token, R"({"username":"a b"})", 400, "username"},
      {"PUT", "/v1/account", token, R"({"displayName":")" + std::string(256, 'x') + "\"}", 400, "displayName"},
      {"PUT", saves + "a%20b", token, R"({"value":""})", 400, "key"},
      {"PUT", saves + "avatar", token, R"({"value":7})", 400, "value"},
      {"PUT", saves + "avatar", token, R"({"value":"","permissionRead":2})", 400, "owner only"},
      {"PUT", saves + "avatar", token, std::string((1 << 20) + 1, ' '), 413, "too large"},
      {"GET", together, token, "", 405, "method"},
      {"PUT", "/v1/storage/someone-else/saves", token, R"({"objects":[{"key":"a","value":""}]})", 403, "not yours"},
      {"PUT", together, token, R"({"objects":[]})", 400, "1 to 8 objects"},
      {"PUT", together, token, R"({"objects":{"key":"a","value":""}})", 400, "1 to 8 objects"},
      {"PUT", together, token, R"({"objects":[)" + Repeated(R"({"key":"a","value":""},)", 8) + "{}]}", 400,
       "1 to 8 objects"},
      {"PUT", together, token, std::string(3 << 20, ' '), 413, "too large"},
      {"POST", "/v1/functions/other", token, R"({"payload":""})", 404, "function"},
      {"POST", "/v1/functions/getootd_js", token, R"({"payload":"{}"})", 400, "version"},
  };
  for (const auto& bad : cases) {
    const Http::Response response = Send(bad.method, bad.path, bad.bearer, bad.body);
    EXPECT_EQ(response.status, bad.status) << bad.reason << response.error;
    EXPECT_THAT(response.body, HasSubstr(bad.reason));
  }
}

// One bad part refuses the whole request, and the good part beside it is not written.
TEST_F(Protocol, ObjectsWrittenTogetherAreRefusedWholeForOneBadPart) {
  // Valid by itself, so each refusal below is owed to the part sent with it. The first bad part is
  // valid too and fails only because it repeats this key.
  const std::string good = R"({"key":"playerprefs","value":"kept"})";
  const struct {
    std::string part;
    const char* reason;
  } cases[] = {
      {R"({"key":"playerprefs","value":"again"})", "once"},
      {R"({"key":"a b","value":""})", "key"},
      {R"({"value":""})", "key"},
      {R"({"key":"avatar","value":7})", "value"},
      {R"({"key":"avatar","value":"","permissionWrite":0})", "owner only"},
      {R"({"key":"avatar","value":")" + std::string((256 << 10) + 1, 'x') + "\"}", "value"},
      {"[]", "JSON object"},
  };
  for (const auto& bad : cases) {
    // The good part comes first: a server that wrote the objects as it read them would already
    // have stored it on reaching the bad one.
    const Http::Response response = Send("PUT", "/v1/storage/" + ada.userId + "/saves", ada.authToken,
                                         R"({"objects":[)" + good + "," + bad.part + "]}");
    EXPECT_EQ(response.status, 400) << bad.reason;
    EXPECT_THAT(response.body, HasSubstr(bad.reason));
  }
  EXPECT_EQ(ReadSave(client, ada, "playerprefs").value, "");
  EXPECT_EQ(ReadSave(client, ada, "avatar").value, "");
}

TEST_F(Protocol, AFullAccountCanStillReplaceItsObjects) {
  // Fills the account with the keys "0" to "31". A 33rd key is refused, while writing "0" again
  // takes no new place.
  for (int i = 0; i < 32; ++i) ASSERT_TRUE(WriteSave(client, ada, std::to_string(i), "x").value);
  EXPECT_THAT(WriteSave(client, ada, "more", "x").error, HasSubstr("409"));
  EXPECT_TRUE(WriteSave(client, ada, "0", "y").value);
}

TEST_F(Protocol, OutfitsTakeTurnsByUtcDayAndRespectTheVersion) {
  // With no outfits file yet the answer is empty, not an error.
  EXPECT_EQ(Outfit(100).value, "");
  // Written while the server runs, and the next call must already see it. The third outfit is only
  // for version 200 and up.
  server.Author("outfits.json", R"({"outfits":[
    {"items":[63800000100011,2],"hairColor":"#FFC233","happyStartHour":18,"happydurationMinutes":90},
    {"items":[3],"happyStartHour":9,"happydurationMinutes":60},
    {"items":[4],"happyStartHour":9,"happydurationMinutes":60,"minVersion":200}]})");
  const auto items = [&](int version) { return Json::parse(*Outfit(version).value)["data"]["combinedItems"].dump(); };

  // One second before midnight at the end of day 20,000. The expected outfits agree with the day
  // modulo the number of outfits the version may see: 20,000 % 2 = 0 picks the first of two for
  // version 100, and 20,000 % 3 = 2 the third of three for version 200.
  WallClock::Freeze(20'000 * kDayMillis + kDayMillis - 1000);
  const Json today = Json::parse(*Outfit(100).value);
  EXPECT_EQ(today["day"], 20'000);
  EXPECT_EQ(today["happyStartHour"], 18);
  EXPECT_EQ(today["happydurationMinutes"], 90);
  // Each pair of hex digits is divided by 255: FF gives 1, C2 is 194 / 255 = 0.7607843, and 33 is
  // 51 / 255 = 0.2.
  EXPECT_THAT(*Outfit(100).value, HasSubstr(R"("hairColor":{"x":1,"y":0.7607843,"z":0.2,"w":1})"));
  EXPECT_EQ(items(100), "[63800000100011,2]");
  EXPECT_EQ(items(200), "[4]");
  // That second begins day 20,001, and 20,001 % 2 = 1 picks the second outfit.
  WallClock::Skip(1000);
  EXPECT_EQ(items(100), "[3]");

  // Valid JSON of the wrong shape is an error of the server's own, unlike the missing file above.
  server.Author("outfits.json", R"({"outfits":[{"items":"none"}]})");
  EXPECT_THAT(Outfit(100).error, HasSubstr("500"));
}

TEST(Tls, OnlyATrustedCertificateForTheRightHostIsAccepted) {
  TestServer server;
  // Restarts the server with a new self-signed certificate, which can therefore be its own trusted
  // root. The name serves for the files and the common name; the subject is the host or address it
  // is valid for.
  const auto serveAs = [&](const std::string& name, const std::string& subject) {
    server.Stop();
    server.options.certificate = server.folder.Path() / (name + ".pem");
    server.options.privateKey = server.folder.Path() / (name + ".key");
    const std::string command = fmt::format(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN={} -addext subjectAltName={} "
        "-out '{}' -keyout '{}' 2>/dev/null",
        name, subject, server.options.certificate.string(), server.options.privateKey.string());
    // ASSERT leaves only this lambda, not the test, and needs it to return void.
    ASSERT_EQ(std::system(command.c_str()), 0);
    server.Start();
  };
  // A client of its own for each call, with just the trust given here. An empty result means that
  // the sign-in worked.
  const auto signInError = [&](const std::string& trusted) {
    Settings::Server settings = server.ClientSettings();
    settings.trustedCertificates = trusted;
    return Ask<Session>(GameServerClient(settings), &GameServerClient::AuthenticateDevice, "device-of-ada").error;
  };

  serveAs("here", "IP:127.0.0.1");
  EXPECT_EQ(signInError(server.options.certificate), "");
  // The second on the connection that the first kept, which one without the trust that made it does not take.
  for (int i = 0; i < 2; ++i) {
    const Http::Response settings = Http::Send({"GET", server.ClientSettings().address + "/v1/settings/production",
                                                server.options.serverKey, "", server.options.certificate});
    EXPECT_EQ(settings.status, 200) << settings.error;
  }
  EXPECT_THAT(signInError(""), HasSubstr("certificate"));
  // Trusted this time, but made out to another host, so trust alone must not be enough.
  serveAs("elsewhere", "DNS:example.org");
  EXPECT_THAT(signInError(server.options.certificate), HasSubstr("certificate"));
}

TEST(Start, IsRefusedWithoutAKeyOffLoopbackInPlainOrOnATakenPort) {
  // Holds its port for the last case and lends its valid key, so that each later start has a
  // single thing wrong with it.
  const TestServer running;
  const TempFolder folder;
  EXPECT_THROW(GameServer({.dataFolder = folder.Path()}), std::runtime_error);
  // Fifteen characters are too few for a key.
  EXPECT_THROW(GameServer({.dataFolder = folder.Path(), .serverKey = "fifteen-letters"}), std::runtime_error);
  EXPECT_THROW(GameServer({.dataFolder = folder.Path(), .serverKey = running.options.serverKey, .host = "0.0.0.0"}),
               std::runtime_error);
  EXPECT_THROW(
      GameServer({.dataFolder = folder.Path(), .serverKey = running.options.serverKey, .port = running.options.port}),
      std::runtime_error);
}

}  // namespace

namespace {

// The game's own server: only whoever may enter its folder reaches it, and a folder deep enough for a path longer than
// a socket's may be still serves.
TEST(LocalSocket, ServesThroughAPrivateFolderAndNoPort) {
  const TempFolder folder;
  // The server has to make both folders itself, parents included. The name of 120 characters alone
  // exceeds the 108 bytes that a socket address holds on Linux.
  for (const std::filesystem::path& data :
       {folder.Path() / "server", folder.Path() / std::string(120, 'd') / "server"}) {
    const GameServer server({.dataFolder = data, .serverKey = kTestServerKey, .socket = data / "socket"});
    EXPECT_EQ(server.Port(), 0);
    // Equality, not a mask: the owner has full access and nobody else has any bit.
    EXPECT_EQ(std::filesystem::status(data).permissions(), std::filesystem::perms::owner_all);
    EXPECT_TRUE(std::filesystem::is_socket(data / "socket"));
    const GameServerClient client({.address = server.Address(), .key = kTestServerKey, .socket = server.SocketPath()});
    EXPECT_TRUE(SignIn(client, "device-of-ada").created) << data;
  }
}

}  // namespace
