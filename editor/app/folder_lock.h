#pragma once
// One editor per working folder. Two editors on one folder would each write
// back their own copies of the messages over the other's edits; the first
// editor holds a lock on a file in the folder (".editor-lock", which names
// its process) for as long as it runs, and a second one says which process
// has the folder open instead of starting. signtool takes no lock: it keeps
// working beside an open editor, which notices what it changes.
namespace orvex {

class FolderLock {
 public:
  FolderLock() = default;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  // Takes the lock of the working folder. False when another process holds
  // it; holder() is then its process number (0 when it cannot be told). A
  // folder where no lock file can be made (read-only) is taken as free:
  // an editor there writes nothing.
  bool take();
  long holder() const { return holder_; }

 private:
  int fd_ = -1;
  long holder_ = 0;
};

}  // namespace orvex
