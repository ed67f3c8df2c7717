/* Times FLINT's surjection count, digits included: flint-time N M [REPEATS] prints the best of
   the repeats in seconds and the number of digits. The count is S(N, M) M!, as FLINT gives
   S(N, M). */
#include <flint/arith.h>
#include <flint/fmpz.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static double Now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)t.tv_sec + 1e-9 * (double)t.tv_nsec;
}

int main(int argc, char** argv) {
  if (argc < 3) {
    fprintf(stderr, "usage: flint-time N M [REPEATS]\n");
    return 2;
  }
  const ulong n = strtoul(argv[1], NULL, 10), m = strtoul(argv[2], NULL, 10);
  const int repeats = argc > 3 ? atoi(argv[3]) : 1;
  double best = 1e300;
  size_t digits = 0;
  for (int i = 0; i < repeats; ++i) {
    const double start = Now();
    fmpz_t count, factorial;
    fmpz_init(count);
    fmpz_init(factorial);
    arith_stirling_number_2(count, n, m);
    fmpz_fac_ui(factorial, m);
    fmpz_mul(count, count, factorial);
    char* text = fmpz_get_str(NULL, 10, count);
    digits = strlen(text);
    flint_free(text);
    fmpz_clear(count);
    fmpz_clear(factorial);
    const double elapsed = Now() - start;
    if (elapsed < best) best = elapsed;
  }
  printf("%.9f %zu\n", best, digits);
  return 0;
}
