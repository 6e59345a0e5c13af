// Preloaded into a test program: a file whose name ends in $GEC_YUKLEME_DOSYA
// opens $GEC_YUKLEME_MS late on any thread but the main one, as a starved
// loader thread does on a busy machine.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdlib.h>
#include <string.h>
#include <sys/syscall.h>
#include <unistd.h>

// Delays the caller only when both variables are set, the calling thread is not the main one, and
// the path ends with the configured suffix.
static void bekle(const char* yol)
{
    // An unset variable turns the delay off, so the library is inert in a program that does not
    // set both.
    const char* son = getenv("GEC_YUKLEME_DOSYA");
    const char* ms = getenv("GEC_YUKLEME_MS");
    // On Linux the main thread's thread id equals the process id, so this comparison exempts
    // exactly the main thread.
    if (!son || !ms || syscall(SYS_gettid) == getpid())
        return;
    const size_t n = strlen(yol);
    const size_t k = strlen(son);
    // The length check keeps the suffix comparison from starting before the path; for example
    // "a/b.so" matches a suffix of "b.so".
    if (n >= k && strcmp(yol + n - k, son) == 0)
        usleep((useconds_t)atoi(ms) * 1000);
}

static mode_t kip(int bayrak, va_list ek)
{
    // The mode argument exists only with O_CREAT, so it is fetched only then; it is read as int
    // because a variadic mode_t arrives promoted.
    return (bayrak & O_CREAT) ? (mode_t)va_arg(ek, int) : 0;
}

typedef int (*Acici)(const char*, int, ...);

static int gercegiyle(Acici* gercek, const char* ad, const char* yol, int bayrak, mode_t m)
{
    // Resolved on first use to the next definition of the same symbol, which is the C library's,
    // so the wrapper never calls itself.
    if (!*gercek)
        *gercek = (Acici)dlsym(RTLD_NEXT, ad);
    // The sleep comes before the real open, so the caller sees the file open late but still gets
    // the real result.
    bekle(yol);
    return (*gercek)(yol, bayrak, m);
}

// open and open64 take the same arguments.
#define ACICI_SARMALA(ad)                                                                                              \
    int ad(const char* yol, int bayrak, ...)                                                                           \
    {                                                                                                                  \
        static Acici gercek;                                                                                           \
        va_list ek;                                                                                                    \
        va_start(ek, bayrak);                                                                                          \
        const mode_t m = kip(bayrak, ek);                                                                              \
        va_end(ek);                                                                                                    \
        return gercegiyle(&gercek, #ad, yol, bayrak, m);                                                               \
    }

// Each expansion has its own static pointer, resolved under its own name.
ACICI_SARMALA(open)
ACICI_SARMALA(open64)

int openat(int klasor, const char* yol, int bayrak, ...)
{
    // Same lazy lookup as gercegiyle, kept separate because openat takes a directory descriptor
    // first.
    static int (*gercek)(int, const char*, int, ...);
    if (!gercek)
        gercek = (int (*)(int, const char*, int, ...))dlsym(RTLD_NEXT, "openat");
    va_list ek;
    va_start(ek, bayrak);
    const mode_t m = kip(bayrak, ek);
    va_end(ek);
    // Only the path string is matched, so a relative path given with a directory descriptor
    // matches by its own suffix.
    bekle(yol);
    return gercek(klasor, yol, bayrak, m);
}
