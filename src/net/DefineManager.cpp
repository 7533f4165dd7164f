/*
 * Defines the one switch whose value depends on the ZK_DEVELOPMENT_BUILD option.
 */
#include "net/DefineManager.h"

namespace DefineManager {

#ifdef ZK_DEVELOPMENT_BUILD
DEBUGGING_MODE DebuggingMode = DEBUGGING_MODE::INCLUDE_DEBUGGING;
#else
DEBUGGING_MODE DebuggingMode = DEBUGGING_MODE::EXCLUDE_DEBUGGING;
#endif

}  // namespace DefineManager
