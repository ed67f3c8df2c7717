// The overflow exit of the checked Extended operations.
#include "counting/ExtendedArithmetic.h"

#include <cfenv>

#include "counting/Errors.h"

namespace checked {

void RaiseOverflow() {
  std::feclearexcept(FE_ALL_EXCEPT);
  throw EOverflow();
}

}  // namespace checked
