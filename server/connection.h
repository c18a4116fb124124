// One client's connection, and its request read whole before any worker sees it: the head within a size and a count of
// lines, the body within its declared length, and all of it before a deadline. A slow or endless client so holds only
// its own thread and a few kilobytes, and is cut off when its time is up.
#pragma once

#include <openssl/ssl.h>

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

using Deadline = std::chrono::steady_clock::time_point;

struct RequestBounds {
  size_t headBytes = 16 << 10;  // The request line and the headers.
  int headerLines = 64;
  size_t bodyBytes = 1 << 20;
};

// A socket, with TLS over it when a context is given. It is closed with the object. Every wait also ends when
// `stopSignal` becomes readable, so that a server can stop without waiting out its clients.
class Link {
 public:
  Link(int socket, SSL_CTX* tls, int stopSignal);
  ~Link();
  Link(const Link&) = delete;
  Link& operator=(const Link&) = delete;

  bool Handshake(Deadline deadline);
  // The bytes read; 0 at the end; -1 on a failure, a stop, or once the deadline has passed.
  long Read(char* into, size_t size, Deadline deadline);
  bool WriteAll(std::string_view bytes, Deadline deadline);

  int Socket() const { return socket_; }

 private:
  // Whether the socket became ready for the events before the deadline and no stop came.
  bool Wait(short events, Deadline deadline) const;
  // Waits for what TLS asked for after a call returned `result`; false when it failed instead.
  bool WaitForTls(int result, Deadline deadline) const;

  int socket_, stopSignal_;
  bool wantsTls_;
  SSL* ssl_ = nullptr;
};

struct GatheredRequest {
  // As the HTTP library should read it: the head, less the headers that ask for parts of an answer or for a go-ahead,
  // and then the body.
  std::string bytes;
  // When it is not 0, the request is turned down with this status, and `bytes` is empty.
  int refusal = 0;
};

// Empty `bytes` and no refusal: the client went away, or the server is stopping.
GatheredRequest GatherRequest(Link& link, const RequestBounds& bounds, Deadline deadline);

// A whole HTTP answer that refuses a request in the server's own form, and closes the connection.
std::string RefusalAnswer(int status);
