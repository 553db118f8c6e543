#pragma once
// What a network port's server sends, read byte by byte: for a raw socket
// every byte is data; for RFC 2217 the bytes are telnet, where 0xFF (IAC)
// starts a command and a data byte 0xFF comes doubled.
//
//   FF FB 2C            IAC WILL COM-PORT-OPTION   (the client offers it)
//   FF FD 2C            IAC DO COM-PORT-OPTION     (the server takes it)
//   FF FA 2C 01 00 00 25 80 FF F0
//                       IAC SB COM-PORT-OPTION SET-BAUDRATE 9600 IAC SE
//   FF FA 2C 65 00 00 25 80 FF F0
//                       the server's answer: the same command plus 100
//
// The reader takes the options the layer needs (COM-PORT-OPTION, and
// BINARY and SUPPRESS-GO-AHEAD, which keep the data as it is) and refuses
// every other one with DONT or WONT, answering only a request that would
// change an option's state (RFC 1143), so two parties never echo requests
// back and forth. It holds no more than one subnegotiation's worth of state
// and keeps nothing of a command it does not know.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace serialport {

namespace telnet {
constexpr std::uint8_t kSe = 240;
constexpr std::uint8_t kSb = 250;
constexpr std::uint8_t kWill = 251;
constexpr std::uint8_t kWont = 252;
constexpr std::uint8_t kDo = 253;
constexpr std::uint8_t kDont = 254;
constexpr std::uint8_t kIac = 255;

constexpr std::uint8_t kOptionBinary = 0;
constexpr std::uint8_t kOptionSuppressGoAhead = 3;
constexpr std::uint8_t kOptionComPort = 44;

// COM-PORT-OPTION commands from client to server; the server answers each
// with the command plus kServerOffset.
constexpr std::uint8_t kSignature = 0;
constexpr std::uint8_t kSetBaudRate = 1;
constexpr std::uint8_t kSetDataSize = 2;
constexpr std::uint8_t kSetParity = 3;
constexpr std::uint8_t kSetStopSize = 4;
constexpr std::uint8_t kSetControl = 5;
constexpr std::uint8_t kServerOffset = 100;

// Values of SET-PARITY, SET-STOPSIZE and SET-CONTROL.
constexpr std::uint8_t kParityNone = 1, kParityOdd = 2, kParityEven = 3, kParityMark = 4,
                       kParitySpace = 5;
constexpr std::uint8_t kStopOne = 1, kStopTwo = 2, kStopOneAndAHalf = 3;
constexpr std::uint8_t kControlNoFlowControl = 1;

// Longest subnegotiation kept; the COM port answers need 6 bytes.
constexpr std::size_t kSubnegotiationCapacity = 64;
}  // namespace telnet

using Bytes = std::vector<std::uint8_t>;

// How one side stands on one option: off, on, or asked for and not answered.
enum class OptionState : std::uint8_t { off, on, asked };

// The server's answers to the line settings, as far as they have come.
struct LineAnswers {
  bool baudRate = false, dataSize = false, parity = false, stopSize = false, control = false;
  std::uint32_t baudRateValue = 0;
  std::uint8_t dataSizeValue = 0, parityValue = 0, stopSizeValue = 0, controlValue = 0;
};

class TelnetReader {
 public:
  // telnet false: a raw socket, where every byte is data.
  explicit TelnetReader(bool telnet) : telnet_(telnet) {}

  // The requests that open a telnet session: WILL COM-PORT-OPTION, WILL
  // BINARY and DO BINARY. Nothing for a raw socket.
  void start(Bytes& replies);

  // Takes `n` bytes from the server: data bytes are appended to `data`, what
  // the server is owed in return to `replies`.
  void take(const std::uint8_t* bytes, std::size_t n, Bytes& data, Bytes& replies);

  // Where the server stands on COM-PORT-OPTION for us: asked until it
  // answers, then on or off.
  OptionState comPort() const { return ours_[telnet::kOptionComPort]; }
  const LineAnswers& answers() const { return answers_; }
  void forgetAnswers() { answers_ = {}; }

 private:
  enum class State : std::uint8_t { data, command, option, subnegotiation, subnegotiationIac };

  void option(std::uint8_t verb, std::uint8_t code, Bytes& replies);
  void subnegotiation(Bytes& replies);
  // Keeps the answer to SET-DATASIZE, SET-PARITY, SET-STOPSIZE or SET-CONTROL.
  void oneByteAnswer(std::uint8_t command, std::uint8_t value);

  bool telnet_;
  State state_ = State::data;
  std::uint8_t verb_ = 0;
  OptionState ours_[256] = {};    // options we perform
  OptionState theirs_[256] = {};  // options the server performs
  std::uint8_t sub_[telnet::kSubnegotiationCapacity] = {};
  std::size_t subLength_ = 0;
  bool subOverflow_ = false;
  LineAnswers answers_;
};

// Appends the bytes as telnet data: each 0xFF doubled.
void appendEscaped(Bytes& out, const std::uint8_t* bytes, std::size_t n);

// Appends IAC SB COM-PORT-OPTION command value IAC SE, the value escaped.
void appendComPortCommand(Bytes& out, std::uint8_t command, const std::uint8_t* value,
                          std::size_t n);

}  // namespace serialport
