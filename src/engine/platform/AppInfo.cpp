/*
 * Returns the text of the HORDE_VERSION macro as a std::string.
 */
#include "engine/platform/AppInfo.h"

namespace engine {

std::string AppInfo::Version() { return HORDE_VERSION; }

}  // namespace engine
