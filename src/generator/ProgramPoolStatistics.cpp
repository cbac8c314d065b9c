/*
 * Fills PoolStatistics with the program's button handlers, in the order of its fields.
 */
#include "generator/PoolBuilder.h"
#include "stats/Distribution.h"
#include "stats/NeighbourGroups.h"
#include "stats/Overdue.h"

namespace zw {

PoolStatistics ProgramPoolStatistics() {
    return {Button2Click, Button3Click, Button4Click, SpeedButton2Click, Button5Click};
}

}  // namespace zw
