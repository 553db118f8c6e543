#include "serialport/network_connect.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace serialport {
namespace {

std::int64_t nowMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return std::int64_t{now.tv_sec} * 1000 + now.tv_nsec / 1000000;
}

// One lookup, shared by the caller and the thread that runs it: whichever
// lets go last frees it, so a caller that gave up leaves nothing behind.
struct Lookup {
  std::mutex mutex;
  std::condition_variable finished;
  bool done = false;
  bool abandoned = false;
  int result = 0;
  addrinfo* addresses = nullptr;
  std::string host, service;
};

void runLookup(const std::shared_ptr<Lookup>& lookup) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_ADDRCONFIG | AI_NUMERICSERV;
  addrinfo* found = nullptr;
  const int result = getaddrinfo(lookup->host.c_str(), lookup->service.c_str(), &hints, &found);
  std::lock_guard<std::mutex> lock(lookup->mutex);
  if (lookup->abandoned) {
    if (found != nullptr) freeaddrinfo(found);
    return;
  }
  lookup->result = result;
  lookup->addresses = found;
  lookup->done = true;
  lookup->finished.notify_one();
}

// An address written as numbers is read at once; a name goes to the
// resolver in a thread, which may wait on a name server far beyond the limit.
ConnectFault lookUp(const NetworkAddress& address, int limitMilliseconds, addrinfo*& addresses) {
  char service[8];
  std::snprintf(service, sizeof service, "%d", address.port);
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
  if (getaddrinfo(address.host, service, &hints, &addresses) == 0) return ConnectFault::none;

  auto lookup = std::make_shared<Lookup>();
  lookup->host = address.host;
  lookup->service = service;
  try {
    std::thread(runLookup, lookup).detach();
  } catch (const std::system_error&) {
    return ConnectFault::system;
  }
  std::unique_lock<std::mutex> lock(lookup->mutex);
  if (!lookup->finished.wait_for(lock, std::chrono::milliseconds(limitMilliseconds),
                                 [&] { return lookup->done; })) {
    lookup->abandoned = true;
    return ConnectFault::lookupTimeout;
  }
  if (lookup->result != 0) return ConnectFault::unknownHost;
  addresses = lookup->addresses;
  return ConnectFault::none;
}

// Connects one socket without blocking; the wait for the handshake is a poll
// bounded by the deadline. 0, or the errno (ETIMEDOUT at the deadline).
int connectOne(const addrinfo& target, std::int64_t deadline, int& fd) {
  fd = socket(target.ai_family, target.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, target.ai_protocol);
  if (fd < 0) return errno;
  int error = 0;
  if (connect(fd, target.ai_addr, target.ai_addrlen) != 0) {
    error = errno;
    while (error == EINPROGRESS || error == EINTR) {
      const std::int64_t left = deadline - nowMilliseconds();
      if (left <= 0) {
        error = ETIMEDOUT;
        break;
      }
      pollfd watched{fd, POLLOUT, 0};
      const int ready = poll(&watched, 1, static_cast<int>(left));
      if (ready < 0 && errno == EINTR) continue;
      if (ready <= 0) {
        error = ready == 0 ? ETIMEDOUT : errno;
        break;
      }
      socklen_t size = sizeof error;
      if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0) error = errno;
    }
  }
  if (error != 0) {
    close(fd);
    fd = -1;
    return error;
  }
  // Each byte of a send goes out as it is written, not held for the next.
  const int on = 1;
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  return 0;
}

}  // namespace

ConnectResult connectToServer(const NetworkAddress& address, int limitMilliseconds) {
  ConnectResult result;
  addrinfo* addresses = nullptr;
  result.fault = lookUp(address, limitMilliseconds, addresses);
  if (result.fault != ConnectFault::none) return result;
  const std::int64_t deadline = nowMilliseconds() + limitMilliseconds;
  for (const addrinfo* target = addresses; target != nullptr; target = target->ai_next) {
    result.error = connectOne(*target, deadline, result.fd);
    if (result.error == 0) break;
    if (result.error == ETIMEDOUT) break;  // the time is spent; the next would have none
  }
  freeaddrinfo(addresses);
  if (result.error == 0) {
    result.fault = ConnectFault::none;
  } else {
    result.fault = result.error == ECONNREFUSED ? ConnectFault::refused
                   : result.error == ETIMEDOUT  ? ConnectFault::timeout
                                                : ConnectFault::system;
  }
  return result;
}

}  // namespace serialport
