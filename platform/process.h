#pragma once
// Ending the program from deep inside it (a fatal configuration error).

namespace platform {

class ProcessControl {
 public:
  virtual ~ProcessControl() = default;
  // Ends the program with the given exit status. A desktop or console backend
  // never returns from here; the headless backend records the status and
  // returns, so the caller must stop what it was doing when this returns.
  virtual void endProcess(int status) = 0;
};

// Ends the real process with std::exit.
class ExitingProcess final : public ProcessControl {
 public:
  [[noreturn]] void endProcess(int status) override;
};

}  // namespace platform
