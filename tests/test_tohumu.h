#pragma once

#include <QtGlobal>

#include <cstdlib>
#include <string>
#include <string_view>

// FNV-1a of a text: a seed from a name.
inline quint64 fnv1a(std::string_view metin)
{
    quint64 h = 14695981039346656037ULL;
    for (const unsigned char c : metin)
        h = (h ^ c) * 1099511628211ULL;
    return h;
}

// Tests are reproducible: every random source made without a seed takes the
// next of a sequence that starts at a seed of the test's own (the room test
// peer's from its --tohum). KOVIRTA_TEST_TOHUMU=N mixes N into those seeds,
// so that a test plays on other dice, the same again for the same N.
inline quint64 testTohumu(quint64 tohum)
{
    const char* verilen = std::getenv("KOVIRTA_TEST_TOHUMU");
    if (!verilen || !*verilen)
        return tohum;
    return fnv1a(std::to_string(tohum) + '/' + verilen);
}
