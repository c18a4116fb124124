#include "platform/http.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <atomic>
#include <memory>

namespace Http {
namespace {

constexpr size_t kMaxAnswerBytes = 4 << 20;

std::atomic<int> abortCount = 0;
std::function<Response(const Request&)> standIn;

struct Target {
  std::string scheme, host;

  bool IsLoopback() const {
    in_addr address;
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
  }
};

// Read by the same parser that will make the connection, so the two cannot disagree about the host.
Target TargetOf(const std::string& url) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
  const auto part = [&](CURLUPart which) {
    char* text = nullptr;
    curl_url_get(parsed.get(), which, &text, 0);
    const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
    return std::string(text ? text : "");
  };
  return {part(CURLUPART_SCHEME), part(CURLUPART_HOST)};
}

size_t Collect(char* bytes, size_t, size_t count, void* target) {
  auto& body = *static_cast<std::string*>(target);
  if (body.size() + count > kMaxAnswerBytes) return 0;
  body.append(bytes, count);
  return count;
}

int ShouldAbort(void* abortCountAtStart, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return abortCount != *static_cast<int*>(abortCountAtStart);
}

}  // namespace

bool IsAllowed(const std::string& url) {
  const Target target = TargetOf(url);
  return target.scheme == "https" || (target.scheme == "http" && target.IsLoopback());
}

void SetStandIn(std::function<Response(const Request&)> answer) { standIn = std::move(answer); }

Response Send(const Request& request) {
  if (standIn) return standIn(request);
  // A path alone: the settings name no server, which happens only when the game's own could not start.
  if (request.url.starts_with('/'))
    return {.error = "there is no server address, since the game's own server did not start"};
  if (!IsAllowed(request.url)) return {.error = "the address is neither https nor on loopback"};
  if (request.bearer.find_first_of("\r\n") != std::string::npos) return {.error = "the credential is malformed"};

  static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  // A thread keeps its handle, and with it its connections, for its next request: a connection that the server has
  // closed meanwhile is found so and replaced, and a request that it cut short before any answer is sent again on a
  // new one.
  thread_local const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
  if (started != CURLE_OK || !handle) return {.error = "the HTTP library did not start"};
  curl_easy_reset(handle.get());

  curl_slist* lines = curl_slist_append(nullptr, ("Authorization: Bearer " + request.bearer).c_str());
  lines = curl_slist_append(lines, "Content-Type: application/json");
  const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(lines, curl_slist_free_all);

  Response response;
  int abortCountAtStart = abortCount;
  CURL* curl = handle.get();
  curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(request.timeoutSeconds));
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, ShouldAbort);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &abortCountAtStart);
  if (request.method != "GET") {
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.c_str());
  }
  if (!request.trustedCertificates.empty()) {
    curl_easy_setopt(curl, CURLOPT_CAINFO, request.trustedCertificates.c_str());
    curl_easy_setopt(curl, CURLOPT_CAPATH, nullptr);
  }
  if (!request.socket.empty()) curl_easy_setopt(curl, CURLOPT_UNIX_SOCKET_PATH, request.socket.c_str());
  // A proxy from the environment would carry plain HTTP off the machine.
  if (TargetOf(request.url).IsLoopback()) curl_easy_setopt(curl, CURLOPT_PROXY, "");

  if (const CURLcode result = curl_easy_perform(curl); result != CURLE_OK) {
    return {.error = curl_easy_strerror(result), .timedOut = result == CURLE_OPERATION_TIMEDOUT};
  }
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  response.status = static_cast<int>(status);
  return response;
}

void AbortRunning() { ++abortCount; }

}  // namespace Http
