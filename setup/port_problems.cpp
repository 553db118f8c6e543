#include "setup/port_problems.h"

#include <grp.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

namespace orvex::setup {

namespace {

// The group whose members may open the device: the node's own group, unless
// that is root's, which grants nothing to add oneself to.
const char* groupOfNode(const char* device) {
  struct stat node;
  if (stat(device, &node) != 0 || node.st_gid == 0) return nullptr;
  const group* owner = getgrgid(node.st_gid);
  return owner != nullptr ? owner->gr_name : nullptr;
}

}  // namespace

void describePortProblem(const char* device, int systemError, const char* layerReason, char* out,
                         std::size_t outSize) {
  switch (systemError) {
    case EACCES:
    case EPERM:
      if (const char* group = groupOfNode(device)) {
        std::snprintf(out, outSize,
                      "You may not open %s: only members of group %s may.\n"
                      "Add yourself to the group with\n"
                      "    sudo usermod -aG %s $USER\n"
                      "The change takes effect at your next log-in.",
                      device, group, group);
      } else {
        std::snprintf(out, outSize, "You may not open %s: ask the administrator for access.",
                      device);
      }
      return;
    case EBUSY:
      std::snprintf(out, outSize,
                    "%s is in use by another program. Close that program and try again.", device);
      return;
    case ENOENT:
    case ENOTDIR:
    case ENODEV:
    case ENXIO:
      std::snprintf(out, outSize,
                    "%s does not exist. Is the adapter plugged in? Choose the device of the port "
                    "on the first page.",
                    device);
      return;
    default:
      std::snprintf(out, outSize, "%s", layerReason);
  }
}

}  // namespace orvex::setup
