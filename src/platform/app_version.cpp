/*
 * Returns the version string that the build defines as a macro.
 */
#include "platform/app_version.h"

std::string AppVersion() { return ZOVASTYLE_VERSION; }
