// The player, guild, ranking and battle records have no operations beyond their constructors,
// which the header defines; this unit keeps the header compiling on its own.
#include "model/define/PlayerRecords.h"
