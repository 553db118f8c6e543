#include "setup/port_problems.h"

#include <grp.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

#include "setup/setup_language.h"
#include "setup/setup_texts.h"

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

void describePortProblem(const char* device, int systemError, const char* layerReason,
                         char language, char* out, std::size_t outSize) {
  const auto told = [language](const char* format) { return localised(format, language); };
  switch (systemError) {
    case EACCES:
    case EPERM:
      if (const char* group = groupOfNode(device))
        std::snprintf(out, outSize, told(kNoAccessForGroupFormat).c_str(), device, group, group);
      else
        std::snprintf(out, outSize, told(kNoAccessFormat).c_str(), device);
      return;
    case EBUSY:
      std::snprintf(out, outSize, told(kDeviceBusyFormat).c_str(), device);
      return;
    case ENOENT:
    case ENOTDIR:
    case ENODEV:
    case ENXIO:
      std::snprintf(out, outSize, told(kNoSuchDeviceFormat).c_str(), device);
      return;
    default:
      std::snprintf(out, outSize, "%s", layerReason);
  }
}

}  // namespace orvex::setup
