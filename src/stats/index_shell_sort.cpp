/*
 * Sorts in place by insertion passes over shrinking gaps, moving each index entry together with
 * its value so that the pairs stay intact.
 */
#include "index_shell_sort.h"

void IndexShellSort(THugeKxRealArray& x, THugeLongintArray& index, int32_t n) {
    // Gaps 2^q - 1, 2^(q-1) - 1, ..., 1 with 2^q the largest power of two not above n.
    int64_t h = 1;
    while (h * 2 <= n) h *= 2;
    // For n = 10 the gaps are 7, 3 and 1; for n below 2 the gap is 0 and nothing moves.
    h -= 1;
    while (h > 0) {
        for (int64_t j = 1; j <= n - h; ++j) {
            if (!(x[j + h] < x[j])) continue;
            const Real t = x[j + h];
            const int32_t ti = index[j + h];
            x[j + h] = x[j];
            index[j + h] = index[j];
            int64_t slot = j;
            // With j at or below h there is no earlier element in this chain, so the slot stays j.
            if (h < j) {
                int64_t i = j - h;
                while (i > 0 && x[i] > t) {
                    x[i + h] = x[i];
                    index[i + h] = index[i];
                    i -= h;
                }
                slot = i + h;
            }
            x[slot] = t;
            index[slot] = ti;
        }
        h /= 2;
    }
}
