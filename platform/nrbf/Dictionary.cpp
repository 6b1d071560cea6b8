#include "platform/nrbf/Dictionary.h"

#include <cstdint>

namespace platform::nrbf {

namespace {
// .NET's table of bucket counts; past its end it searches for the next suitable prime.
constexpr int32_t kPrimes[] = {
    3,       7,       11,      17,      23,      29,     37,      47,      59,      71,      89,
    107,     131,     163,     197,     239,     293,    353,     431,     521,     631,     761,
    919,     1103,    1327,    1597,    1931,    2333,   2801,    3371,    4049,    4861,    5839,
    7013,    8419,    10103,   12143,   14591,   17519,  21023,   25229,   30293,   36353,   43627,
    52361,   62851,   75431,   90523,   108631,  130363, 156437,  187751,  225307,  270371,  324449,
    389357,  467237,  560689,  672827,  807403,  968897, 1162687, 1395263, 1674319, 2009191, 2411033,
    2893249, 3471899, 4166287, 4999559, 5999471, 7199369};
// Primes p with (p - 1) divisible by this are skipped: it is the multiplier of
// .NET's double hashing.
constexpr int32_t kHashPrime = 101;
// The largest array length .NET allows for the bucket table.
constexpr int32_t kMaxPrimeArrayLength = 0x7FEFFFFD;

bool IsPrime(int32_t candidate) {
    if ((candidate & 1) == 0) return candidate == 2;
    for (int64_t divisor = 3; divisor * divisor <= candidate; divisor += 2)
        if (candidate % divisor == 0) return false;
    return true;
}
}  // namespace

int32_t HashPrime(int32_t min) {
    for (int32_t p : kPrimes)
        if (p >= min) return p;
    for (int64_t i = min | 1; i < INT32_MAX; i += 2)
        if (IsPrime(static_cast<int32_t>(i)) && (i - 1) % kHashPrime != 0) return static_cast<int32_t>(i);
    return min;
}

int32_t ExpandedHashSize(int32_t oldSize) {
    const int64_t newSize = 2 * static_cast<int64_t>(oldSize);
    if (newSize > kMaxPrimeArrayLength && kMaxPrimeArrayLength > oldSize) return kMaxPrimeArrayLength;
    return HashPrime(static_cast<int32_t>(newSize > INT32_MAX ? INT32_MAX : newSize));
}

}  // namespace platform::nrbf
