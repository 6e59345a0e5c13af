#include "ag/tanimlayici_siniri.h"

#include <limits>

#ifdef _WIN32

int tanimlayiciSiniri()
{
    // Windows sets no count of sockets per process (Qt's event dispatcher
    // there waits on them without select's fixed set): the caps stand alone.
    return std::numeric_limits<int>::max();
}

#else

#include <algorithm>

#include <sys/resource.h>

int tanimlayiciSiniri()
{
    static const int sinir = [] {
        rlimit sinirlar{};
        if (::getrlimit(RLIMIT_NOFILE, &sinirlar) != 0)
            return 1024;
        if (sinirlar.rlim_cur < sinirlar.rlim_max) {
            rlimit yukseltilen = sinirlar;
            yukseltilen.rlim_cur = sinirlar.rlim_max;
            // A hard limit past what the kernel lets one process open is refused: the soft one stays.
            if (::setrlimit(RLIMIT_NOFILE, &yukseltilen) == 0)
                sinirlar = yukseltilen;
        }
        return static_cast<int>(std::min<rlim_t>(sinirlar.rlim_cur, std::numeric_limits<int>::max()));
    }();
    return sinir;
}

#endif
