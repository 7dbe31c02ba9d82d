/* Preloaded into a program (LD_PRELOAD), sets its wall clock to the second
 * that BRINDLE_FAKE_SECONDS gives, so that a test can start processes at
 * times the machine's clock is not at: time(), gettimeofday() and
 * clock_gettime() of the real-time clocks, and the 64-bit forms that 32-bit
 * glibc calls in a program built with a 64-bit time_t (__time64, ...). A
 * 32-bit form fails with EOVERFLOW for a second it cannot hold, as glibc's
 * does. The other clocks are the C library's. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdint.h>
#include <stdlib.h>
#include <sys/time.h>
#include <time.h>

static int64_t fake_seconds(void) {
    const char* text = getenv("BRINDLE_FAKE_SECONDS");
    return text != NULL ? strtoll(text, NULL, 10) : 0;
}

static int is_real_time(clockid_t clock) { return clock == CLOCK_REALTIME || clock == CLOCK_REALTIME_COARSE; }

/* The fake second as this build's time_t, or -1 with EOVERFLOW. */
static time_t fake_time_t(void) {
    const int64_t seconds = fake_seconds();
    if ((int64_t)(time_t)seconds != seconds) {
        errno = EOVERFLOW;
        return (time_t)-1;
    }
    return (time_t)seconds;
}

time_t time(time_t* out) {
    const time_t now = fake_time_t();
    if (out != NULL && now != (time_t)-1) *out = now;
    return now;
}

int gettimeofday(struct timeval* restrict value, void* restrict zone) {
    (void)zone;
    const time_t now = fake_time_t();
    if (now == (time_t)-1) return -1;
    value->tv_sec = now;
    value->tv_usec = 0;
    return 0;
}

int clock_gettime(clockid_t clock, struct timespec* value) {
    if (!is_real_time(clock)) {
        int (*real)(clockid_t, struct timespec*);
        *(void**)&real = dlsym(RTLD_NEXT, "clock_gettime");
        return real(clock, value);
    }
    const time_t now = fake_time_t();
    if (now == (time_t)-1) return -1;
    value->tv_sec = now;
    value->tv_nsec = 0;
    return 0;
}

#if defined(__GLIBC__) && defined(__TIMESIZE) && __TIMESIZE == 32
/* glibc's 64-bit forms of the records on a 32-bit target (little-endian:
 * the nanoseconds' padding after them). */
struct timespec64 {
    int64_t tv_sec;
    int32_t tv_nsec;
    int32_t padding;
};
struct timeval64 {
    int64_t tv_sec;
    int64_t tv_usec;
};

int64_t __time64(int64_t* out) {
    const int64_t now = fake_seconds();
    if (out != NULL) *out = now;
    return now;
}

int __gettimeofday64(struct timeval64* value, void* zone) {
    (void)zone;
    value->tv_sec = fake_seconds();
    value->tv_usec = 0;
    return 0;
}

int __clock_gettime64(clockid_t clock, struct timespec64* value) {
    if (!is_real_time(clock)) {
        int (*real)(clockid_t, struct timespec64*);
        *(void**)&real = dlsym(RTLD_NEXT, "__clock_gettime64");
        return real(clock, value);
    }
    value->tv_sec = fake_seconds();
    value->tv_nsec = 0;
    value->padding = 0;
    return 0;
}
#endif
