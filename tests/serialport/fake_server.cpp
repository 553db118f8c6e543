#include "tests/serialport/fake_server.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace serialport_test {
namespace {

constexpr std::uint8_t kIac = 255, kSb = 250, kSe = 240, kWill = 251, kDo = 253;

int listenOnLoopback(int receiveBufferBytes, int& port) {
  int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (receiveBufferBytes > 0)
    setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBufferBytes, sizeof receiveBufferBytes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  listen(fd, 1);
  socklen_t size = sizeof address;
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
  port = ntohs(address.sin_port);
  return fd;
}

}  // namespace

FakeServer::FakeServer(std::function<void(int, FakeServer&)> script, int receiveBufferBytes) {
  listener_ = listenOnLoopback(receiveBufferBytes, port_);
  thread_ = std::thread([this, script] {
    for (int waited = 0; waited < 10000 && !stopping_; waited += 50) {
      pollfd watched{listener_, POLLIN, 0};
      if (poll(&watched, 1, 50) <= 0) continue;
      const int fd = accept(listener_, nullptr, nullptr);
      if (fd < 0) return;
      script(fd, *this);
      close(fd);
      return;
    }
  });
}

void FakeServer::finish() {
  if (!thread_.joinable()) return;
  stopping_ = true;
  thread_.join();
  close(listener_);
}

Bytes FakeServer::receive(int fd, std::size_t n, int milliseconds) {
  Bytes got;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (got.size() < n) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd watched{fd, POLLIN, 0};
    if (poll(&watched, 1, static_cast<int>(left.count())) <= 0) break;
    std::uint8_t bytes[4096];
    const ssize_t count = recv(fd, bytes, sizeof bytes, 0);
    if (count <= 0) break;
    got.insert(got.end(), bytes, bytes + count);
  }
  return got;
}

void FakeServer::send(int fd, const Bytes& bytes) {
  ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

int unusedPort() {
  int port = 0;
  close(listenOnLoopback(0, port));
  return port;
}

void stayQuiet(int, FakeServer& server) {
  while (!server.stopping()) usleep(10000);
}

void sendTelnetGarbage(int fd, FakeServer& server) {
  Bytes noise{kIac, 0xF1, kIac, kSb, 44, 101};
  for (int i = 0; i < 200; ++i) noise.insert(noise.end(), {kIac, kWill, kIac, kSb});
  FakeServer::send(fd, noise);
  stayQuiet(fd, server);
}

void EchoingComPortServer::operator()(int fd, FakeServer& server) {
  FakeServer::send(fd, {kIac, kDo, 24, kIac, kWill, 1});
  enum { data, command, option, sub, subIac } state = data;
  std::uint8_t verb = 0;
  Bytes subnegotiation;
  while (!server.stopping()) {
    const Bytes got = FakeServer::receive(fd, 1, 50);
    Bytes reply;
    for (std::uint8_t b : got) {
      heard.push_back(b);
      switch (state) {
        case data:
          if (b == kIac) {
            state = command;
          } else {
            this->data.push_back(b);
            reply.push_back(b);
          }
          break;
        case command:
          if (b == kIac) {
            this->data.push_back(b);
            reply.insert(reply.end(), {kIac, kIac});
            state = data;
          } else if (b == kSb) {
            subnegotiation.clear();
            state = sub;
          } else {
            verb = b;
            state = option;
          }
          break;
        case option:
          if (verb == kWill && b == 44) reply.insert(reply.end(), {kIac, kDo, 44});
          state = data;
          break;
        case sub:
          if (b == kIac) {
            state = subIac;
          } else {
            subnegotiation.push_back(b);
          }
          break;
        case subIac:
          if (b == kSe && subnegotiation.size() >= 2 && subnegotiation[0] == 44) {
            reply.insert(reply.end(), {kIac, kSb, 44,
                                       static_cast<std::uint8_t>(subnegotiation[1] + 100)});
            reply.insert(reply.end(), subnegotiation.begin() + 2, subnegotiation.end());
            reply.insert(reply.end(), {kIac, kSe});
          } else if (b == kIac) {
            subnegotiation.push_back(b);
          }
          state = b == kIac ? sub : data;
          break;
      }
    }
    if (!reply.empty()) FakeServer::send(fd, reply);
  }
}

}  // namespace serialport_test
