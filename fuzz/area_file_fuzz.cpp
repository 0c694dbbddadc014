// Fuzz target: one area file, as the start-up reads it, after the sample
// world's mob races so that their rules apply too.
#include <sstream>

#include "fuzz/fuzz_support.h"
#include "store/area_file.h"

int main(int argc, char** argv) {
  fuzz::Prepare(argc > 1 ? argv[1] : nullptr);
  std::istringstream in(fuzz::ReadInput());
  LoadAreaStream(in, "fuzz.are");
  return 0;
}
