// The overflow exit of the checked Extended operations.
#include "core/1-extended/ExtendedArithmetic.h"

#include "core/0-errors/Errors.h"

#if SURIETTIVE_EXTENDED_IS_X87
#include <cfenv>
#endif

namespace checked {

void RaiseOverflow() {
#if SURIETTIVE_EXTENDED_IS_X87
  std::feclearexcept(FE_ALL_EXCEPT);
#endif
  throw EOverflow();
}

}  // namespace checked
