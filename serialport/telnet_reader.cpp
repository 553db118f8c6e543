#include "serialport/telnet_reader.h"

#include <cstring>

namespace serialport {
namespace {

using namespace telnet;

// The options the layer takes: for itself COM-PORT-OPTION, BINARY and
// SUPPRESS-GO-AHEAD; from the server BINARY and SUPPRESS-GO-AHEAD (a server
// performs no COM port control for the client).
bool weTake(std::uint8_t code) {
  return code == kOptionComPort || code == kOptionBinary || code == kOptionSuppressGoAhead;
}
bool theyMay(std::uint8_t code) { return code == kOptionBinary || code == kOptionSuppressGoAhead; }

void appendCommand(Bytes& out, std::uint8_t verb, std::uint8_t code) {
  out.insert(out.end(), {kIac, verb, code});
}

// What the layer tells the server about itself in our signature answer.
constexpr char kSignatureText[] = "Orvex serial port layer";

// Bounds what the replies may grow to when the server does not read them.
constexpr std::size_t kRepliesCapacity = 4096;

}  // namespace

void TelnetReader::start(Bytes& replies) {
  if (!telnet_) return;
  appendCommand(replies, kWill, kOptionComPort);
  ours_[kOptionComPort] = OptionState::asked;
  appendCommand(replies, kWill, kOptionBinary);
  ours_[kOptionBinary] = OptionState::asked;
  appendCommand(replies, kDo, kOptionBinary);
  theirs_[kOptionBinary] = OptionState::asked;
}

void TelnetReader::take(const std::uint8_t* bytes, std::size_t n, Bytes& data, Bytes& replies) {
  if (!telnet_) {
    data.insert(data.end(), bytes, bytes + n);
    return;
  }
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint8_t b = bytes[i];
    switch (state_) {
      case State::data:
        if (b == kIac) {
          state_ = State::command;
        } else {
          data.push_back(b);
        }
        break;
      case State::command:
        if (b == kIac) {
          data.push_back(kIac);  // a doubled IAC is one data byte 0xFF
          state_ = State::data;
        } else if (b >= kWill) {
          verb_ = b;
          state_ = State::option;
        } else if (b == kSb) {
          subLength_ = 0;
          subOverflow_ = false;
          state_ = State::subnegotiation;
        } else {
          state_ = State::data;  // NOP, GA, AYT and the like: nothing to do
        }
        break;
      case State::option:
        if (replies.size() < kRepliesCapacity) option(verb_, b, replies);
        state_ = State::data;
        break;
      case State::subnegotiation:
        if (b == kIac) {
          state_ = State::subnegotiationIac;
        } else if (subLength_ < kSubnegotiationCapacity) {
          sub_[subLength_++] = b;
        } else {
          subOverflow_ = true;
        }
        break;
      case State::subnegotiationIac:
        if (b == kIac) {  // 0xFF inside a value
          if (subLength_ < kSubnegotiationCapacity) {
            sub_[subLength_++] = b;
          } else {
            subOverflow_ = true;
          }
          state_ = State::subnegotiation;
        } else {
          // IAC SE ends it; any other command after IAC ends it too, broken.
          if (b == kSe && !subOverflow_ && replies.size() < kRepliesCapacity) subnegotiation(replies);
          state_ = State::data;
        }
        break;
    }
  }
}

// RFC 1143 in short: a request that would change nothing gets no answer;
// one that asks for what we do not take is refused; the answer to our own
// request settles it without a reply.
void TelnetReader::option(std::uint8_t verb, std::uint8_t code, Bytes& replies) {
  const bool aboutUs = verb == kDo || verb == kDont;
  const bool enable = verb == kDo || verb == kWill;
  OptionState& state = aboutUs ? ours_[code] : theirs_[code];
  const bool acceptable = aboutUs ? weTake(code) : theyMay(code);
  const std::uint8_t yes = aboutUs ? kWill : kDo;
  const std::uint8_t no = aboutUs ? kWont : kDont;
  if (enable) {
    if (state == OptionState::on) return;
    if (state == OptionState::asked) {
      state = OptionState::on;
    } else if (acceptable) {
      state = OptionState::on;
      appendCommand(replies, yes, code);
    } else {
      appendCommand(replies, no, code);
    }
  } else {
    if (state == OptionState::off) return;
    const bool wasOn = state == OptionState::on;
    state = OptionState::off;
    if (wasOn) appendCommand(replies, no, code);
  }
}

void TelnetReader::subnegotiation(Bytes& replies) {
  if (subLength_ < 2 || sub_[0] != kOptionComPort) return;
  const std::uint8_t command = sub_[1];
  const std::uint8_t* value = sub_ + 2;
  const std::size_t length = subLength_ - 2;
  switch (command) {
    case kServerOffset + kSignature:
      // Without text it asks for ours.
      if (length == 0)
        appendComPortCommand(replies, kSignature, reinterpret_cast<const std::uint8_t*>(kSignatureText),
                             sizeof kSignatureText - 1);
      break;
    case kServerOffset + kSetBaudRate:
      if (length == 4) {
        answers_.baudRate = true;
        answers_.baudRateValue = (std::uint32_t{value[0]} << 24) | (std::uint32_t{value[1]} << 16) |
                                 (std::uint32_t{value[2]} << 8) | value[3];
      }
      break;
    case kServerOffset + kSetDataSize:
    case kServerOffset + kSetParity:
    case kServerOffset + kSetStopSize:
    case kServerOffset + kSetControl:
      if (length == 1) oneByteAnswer(command - kServerOffset, value[0]);
      break;
    default:
      break;  // line and modem state notices, flow control, purge: not used
  }
}

void TelnetReader::oneByteAnswer(std::uint8_t command, std::uint8_t value) {
  struct Slot {
    bool LineAnswers::*arrived;
    std::uint8_t LineAnswers::*value;
  };
  static constexpr Slot kSlots[] = {
      {&LineAnswers::dataSize, &LineAnswers::dataSizeValue},
      {&LineAnswers::parity, &LineAnswers::parityValue},
      {&LineAnswers::stopSize, &LineAnswers::stopSizeValue},
      {&LineAnswers::control, &LineAnswers::controlValue}};
  const Slot& slot = kSlots[command - kSetDataSize];
  answers_.*slot.arrived = true;
  answers_.*slot.value = value;
}

void appendEscaped(Bytes& out, const std::uint8_t* bytes, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    out.push_back(bytes[i]);
    if (bytes[i] == kIac) out.push_back(kIac);
  }
}

void appendComPortCommand(Bytes& out, std::uint8_t command, const std::uint8_t* value,
                          std::size_t n) {
  out.insert(out.end(), {kIac, kSb, kOptionComPort, command});
  appendEscaped(out, value, n);
  out.insert(out.end(), {kIac, kSe});
}

}  // namespace serialport
