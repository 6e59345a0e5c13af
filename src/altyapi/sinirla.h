#pragma once

// A value clamped to enAz..enCok. An empty range (enCok below enAz, as the
// seats 0..n − 1 of a game without players) gives enAz, where std::clamp
// would be undefined.
template <typename T>
constexpr T sinirla(T deger, T enAz, T enCok)
{
    if (deger < enAz || enCok < enAz)
        return enAz;
    return enCok < deger ? enCok : deger;
}
