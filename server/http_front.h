// The server's HTTP side, on Boost.Beast over Asio. Every connection waits in one of a few event loops, each on a
// thread of its own, costing a descriptor and some hundreds of bytes until its request begins, and is cut off when the
// request has not come whole in time; after an answer it waits for the next request as a new one would. A request is
// read in two steps, its head and then its body, so that the key or the token and the size that the route allows are
// judged before a byte of the body is taken in. A pool of threads works on the requests that have come whole, so that
// neither a slow client nor a slow disk ever holds a loop.
#pragma once

#include <memory>
#include <string>

#include "server/api.h"

class HttpFront {
 public:
  // Listens at once, as the options say; throws std::runtime_error when it cannot.
  HttpFront(Api& api, const GameServerOptions& options);
  // Finishes the requests being worked on; those still arriving are dropped.
  ~HttpFront();

  int Port() const;
  std::string Address() const;
  // The path that a client connects to; empty on TCP. It may differ from the socket's own path when that is too long.
  std::string SocketPath() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};
