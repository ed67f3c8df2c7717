// The contract suite starts as the program does: the floating-point setting before anything else.
#include <gtest/gtest.h>

#include "platform/floating-point/FloatingPoint.h"

int main(int argc, char** argv) {
  LoadStartupControlWord();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
