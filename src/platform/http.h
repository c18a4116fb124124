// One HTTP request at a time, blocking, for worker threads. Certificates are always verified, plain HTTP goes only to
// loopback, and redirects are not followed.
#pragma once

#include <functional>
#include <string>

namespace Http {

struct Request {
  std::string method, url;
  std::string bearer, body;
  std::string trustedCertificates;  // A PEM file; empty for the system's authorities.
  int timeoutSeconds = 8;
  std::string socket;  // A Unix socket to reach the address's server through, in place of the network.
};

struct Response {
  int status = 0;  // 0 when no answer came; `error` then says why.
  std::string body, error;
  bool timedOut = false;  // The server took the request and said nothing for the whole time allowed.
};

bool IsAllowed(const std::string& url);

Response Send(const Request& request);

// For tests: answers in place of the network. Set it while no request is under way.
void SetStandIn(std::function<Response(const Request&)> answer);

// Makes the requests now under way fail within a second, so that quitting does not wait for a silent server.
void AbortRunning();

}  // namespace Http
