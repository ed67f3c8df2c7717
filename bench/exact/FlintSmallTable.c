/* FLINT's twin of SmallTable.cpp: the same lines in and out, the count as S(N, M) from
   arith_stirling_number_2 times M!, printed in decimal, timed the same way. */
#include <flint/arith.h>
#include <flint/fmpz.h>
#include <stdio.h>
#include <string.h>
#include <time.h>

static double Now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)t.tv_sec + 1e-9 * (double)t.tv_nsec;
}

static size_t CountDigits(ulong n, ulong m) {
  fmpz_t count, factorial;
  fmpz_init(count);
  fmpz_init(factorial);
  arith_stirling_number_2(count, n, m);
  fmpz_fac_ui(factorial, m);
  fmpz_mul(count, count, factorial);
  char* text = fmpz_get_str(NULL, 10, count);
  const size_t digits = strlen(text);
  flint_free(text);
  fmpz_clear(count);
  fmpz_clear(factorial);
  return digits;
}

/* Batches of at least 50 us, for at least 30 ms in all: the best batch's time per count. */
static double BestSeconds(ulong n, ulong m, size_t* digits) {
  size_t batch = 1;
  for (;;) {
    const double start = Now();
    for (size_t i = 0; i < batch; ++i) *digits = CountDigits(n, m);
    if (Now() - start >= 50e-6) break;
    batch *= 2;
  }
  double best = 1e300;
  const double begin = Now();
  while (Now() - begin < 30e-3) {
    const double start = Now();
    for (size_t i = 0; i < batch; ++i) *digits = CountDigits(n, m);
    const double each = (Now() - start) / (double)batch;
    if (each < best) best = each;
  }
  return best;
}

int main(void) {
  ulong n, m;
  while (scanf("%lu %lu", &n, &m) == 2) {
    size_t digits = 0;
    const double seconds = BestSeconds(n, m, &digits);
    printf("%lu %lu %zu %.9f\n", n, m, digits, seconds);
    fflush(stdout);
  }
  return 0;
}
