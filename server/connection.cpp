/*
 * Gathers one whole request from a socket, plain or TLS, before the HTTP library sees it. Link
 * makes the socket non-blocking, and its waits all go through Wait, which heeds a deadline and the
 * stop signal. GatherRequest reads to the end of the head, has ReadHead find the body's length and
 * drop some headers, then reads the body and joins the two. On failure it gives a status for
 * RefusalAnswer to word, or 0 and no bytes when the connection is just to be closed.
 */
#include "server/connection.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <openssl/err.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <optional>

namespace {

constexpr std::string_view kEndOfHead = "\r\n\r\n";

std::string_view Trimmed(std::string_view text) {
  const size_t from = text.find_first_not_of(" \t");
  return from == text.npos ? "" : text.substr(from, text.find_last_not_of(" \t") + 1 - from);
}

// Whether the header line has this name, in lower case. Blanks before the colon count for nothing, as a lenient reader
// might take them.
bool SameName(std::string_view line, std::string_view name) {
  const size_t colon = line.find(':');
  if (colon == line.npos) return false;
  const std::string_view given = Trimmed(line.substr(0, colon));
  return std::ranges::equal(name, given,
                            [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

struct Head {
  std::string kept;  // Up to and with the blank line.
  size_t bodyBytes = 0;
  bool expectsGoAhead = false;
};

// Nothing when the head cannot be understood.
std::optional<Head> ReadHead(std::string_view text) {
  Head head;
  bool sawLength = false;
  // The request line goes as it came.
  size_t from = text.find("\r\n") + 2;
  head.kept = text.substr(0, from);
  while (from < text.size()) {
    const size_t end = text.find("\r\n", from);
    const std::string_view line = text.substr(from, end - from);
    from = end + 2;
    if (SameName(line, "content-length")) {
      const std::string_view value = Trimmed(line.substr(line.find(':') + 1));
      // Takes digits alone: "+5", "5 6" and a number too large for size_t are refused. So is a
      // second length, even one equal to the first.
      const auto [stop, error] = std::from_chars(value.data(), value.data() + value.size(), head.bodyBytes);
      if (sawLength || value.empty() || error != std::errc() || stop != value.data() + value.size()) return {};
      sawLength = true;
    } else if (SameName(line, "expect")) {
      // Answered here, since the body is read before the library sees the request.
      head.expectsGoAhead = true;
      // Dropped, so that the library does not answer it a second time.
      continue;
    } else if (SameName(line, "range") || SameName(line, "if-range")) {
      // No answer is ever served in parts: a request for many could make one object into gigabytes.
      continue;
    }
    head.kept.append(line).append("\r\n");
  }
  return head;
}

struct Refusal {
  const char *phrase, *reason;
};

Refusal RefusalOf(int status) {
  switch (status) {
    case 408:
      return {"Request Timeout", "the request took too long to arrive"};
    case 413:
      return {"Payload Too Large", "the body is too large"};
    case 431:
      return {"Request Header Fields Too Large", "the request's headers are too large"};
    default:
      return {"Bad Request", "malformed request"};
  }
}

}  // namespace

// Takes over the socket, which the destructor closes. `wantsTls_` remembers the intent, so when
// SSL_new fails, Handshake gives up instead of going on in plain text.
Link::Link(int socket, SSL_CTX* tls, int stopSignal) : socket_(socket), stopSignal_(stopSignal), wantsTls_(tls) {
  ::fcntl(socket_, F_SETFL, ::fcntl(socket_, F_GETFL) | O_NONBLOCK);
  if (tls && (ssl_ = SSL_new(tls))) SSL_set_fd(ssl_, socket_);
}

Link::~Link() {
  if (ssl_) {
    // SSL_shutdown is an error before the handshake is done. Called once, it does not wait for the
    // client's own closing notice.
    if (SSL_is_init_finished(ssl_)) SSL_shutdown(ssl_);
    SSL_free(ssl_);
  }
  ::close(socket_);
}

bool Link::Wait(short events, Deadline deadline) const {
  while (true) {
    // Rounded up, so that 0.4 ms left waits 1 ms rather than counting as over.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd watched[] = {{socket_, events, 0}, {stopSignal_, POLLIN, 0}};
    const int ready = ::poll(watched, stopSignal_ < 0 ? 1 : 2, static_cast<int>(std::min<long>(left.count(), 60'000)));
    if (ready < 0 && errno != EINTR) return false;
    // The stop signal wins over a ready socket, and nothing here reads it, so it stays raised for
    // later waits.
    if (watched[1].revents) return false;
    if (watched[0].revents) return true;
  }
}

// TLS may need to read in order to write and the reverse, so the wait follows what the library
// asks for.
bool Link::WaitForTls(int result, Deadline deadline) const {
  switch (SSL_get_error(ssl_, result)) {
    case SSL_ERROR_WANT_READ:
      return Wait(POLLIN, deadline);
    case SSL_ERROR_WANT_WRITE:
      return Wait(POLLOUT, deadline);
    default:
      return false;
  }
}

bool Link::Handshake(Deadline deadline) {
  if (!ssl_) return !wantsTls_;
  // The thread's error queue is emptied before each call, since SSL_get_error looks at it and an
  // old entry would pass for a failure of this call.
  for (int result; ERR_clear_error(), (result = SSL_accept(ssl_)) != 1;) {
    if (!WaitForTls(result, deadline)) return false;
  }
  return true;
}

// Gives the number of bytes, 0 when the client closed in order, or -1 on a failure, a stop or a
// wait past the deadline.
long Link::Read(char* into, size_t size, Deadline deadline) {
  while (true) {
    if (ssl_) {
      ERR_clear_error();
      const int got = SSL_read(ssl_, into, static_cast<int>(std::min<size_t>(size, 1 << 30)));
      if (got > 0) return got;
      if (SSL_get_error(ssl_, got) == SSL_ERROR_ZERO_RETURN) return 0;
      if (!WaitForTls(got, deadline)) return -1;
      continue;
    }
    const long got = ::recv(socket_, into, size, 0);
    if (got >= 0) return got;
    if (errno == EINTR) continue;
    if ((errno != EAGAIN && errno != EWOULDBLOCK) || !Wait(POLLIN, deadline)) return -1;
  }
}

bool Link::WriteAll(std::string_view bytes, Deadline deadline) {
  while (!bytes.empty()) {
    if (ssl_) {
      ERR_clear_error();
      // After an unfinished write `bytes` is unchanged, so the next call repeats the same buffer
      // and length, as OpenSSL demands.
      const int put = SSL_write(ssl_, bytes.data(), static_cast<int>(std::min<size_t>(bytes.size(), 1 << 30)));
      if (put > 0) {
        bytes.remove_prefix(put);
      } else if (!WaitForTls(put, deadline)) {
        return false;
      }
      continue;
    }
    const long put = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (put >= 0) {
      bytes.remove_prefix(put);
    } else if (errno != EINTR && ((errno != EAGAIN && errno != EWOULDBLOCK) || !Wait(POLLOUT, deadline))) {
      return false;
    }
  }
  return true;
}

GatheredRequest GatherRequest(Link& link, const RequestBounds& bounds, Deadline deadline) {
  std::string received;
  char chunk[4096];
  size_t headEnd = received.npos;
  long lines = 0;
  // Whether the deadline, rather than the client or a stop, ended a read.
  const auto refusalAfterFailedRead = [&] { return std::chrono::steady_clock::now() >= deadline ? 408 : 0; };
  while (headEnd == received.npos) {
    // Asks for at most one byte beyond the limit, enough to see that a head is too long; the size
    // asked for is therefore never zero.
    const long got = link.Read(chunk, std::min(sizeof chunk, bounds.headBytes + 1 - received.size()), deadline);
    if (got <= 0) return {.refusal = got < 0 ? refusalAfterFailedRead() : 0};
    // The end mark may be split between two reads, so the search steps back three bytes: with 10
    // received it starts at 7.
    const size_t searchFrom = received.size() < kEndOfHead.size() ? 0 : received.size() - kEndOfHead.size() + 1;
    received.append(chunk, got);
    headEnd = received.find(kEndOfHead, searchFrom);
    // A read may bring the start of the body along, which must not count against the head's
    // limits.
    const size_t headSize = headEnd == received.npos ? received.size() : headEnd + kEndOfHead.size();
    // Counted in the new bytes only, so that a client sending a byte at a time costs no more than one sending all.
    lines += std::count(received.begin() + static_cast<long>(received.size()) - got,
                        received.begin() + static_cast<long>(std::min(received.size(), headSize)), '\n');
    if (headSize > bounds.headBytes || lines > bounds.headerLines + 1) return {.refusal = 431};
  }

  // Keeps the last header's line break and leaves out the blank line, so ReadHead finds a break
  // after each line; the final return adds the blank line again.
  std::optional<Head> head = ReadHead(std::string_view(received).substr(0, headEnd + 2));
  if (!head) return {.refusal = 400};
  if (head->bodyBytes > bounds.bodyBytes) return {.refusal = 413};
  if (head->expectsGoAhead && !link.WriteAll("HTTP/1.1 100 Continue\r\n\r\n", deadline)) return {};

  std::string body = received.substr(headEnd + kEndOfHead.size());
  while (body.size() < head->bodyBytes) {
    const long got = link.Read(chunk, std::min(sizeof chunk, head->bodyBytes - body.size()), deadline);
    if (got <= 0) return {.refusal = got < 0 ? refusalAfterFailedRead() : 0};
    body.append(chunk, got);
  }
  // Bytes beyond the stated length are dropped: with 5 announced and 8 received, the last 3 go.
  body.resize(head->bodyBytes);
  return {.bytes = head->kept + "\r\n" + body};
}

std::string RefusalAnswer(int status) {
  const Refusal refusal = RefusalOf(status);
  // The reason goes in unescaped, so the texts in RefusalOf must hold no quotes or backslashes.
  const std::string body = fmt::format(R"({{"error":"{}"}})", refusal.reason);
  return fmt::format(
      "HTTP/1.1 {} {}\r\nContent-Type: application/json\r\nContent-Length: {}\r\nCache-Control: no-store\r\n"
      "Connection: close\r\n\r\n{}",
      status, refusal.phrase, body.size(), body);
}
