// The program's entry: the floating-point setting first, then the application frame.
#include "platform/floating-point/FloatingPoint.h"
#include "shell/Startup.h"

// The command line is not read.
int main() {
  LoadStartupControlWord();
  return RunProgram();
}
