// Counts heap allocations made by this benchmark program (operator new is replaced here once).
#pragma once

namespace bench {

long AllocationCount();

}  // namespace bench
