#pragma once

#include <QString>

#include <mutex>
#include <vector>

class Sozluk;

// One saying: its category code as written ("A" proverb, "D" idiom, "I" noun
// phrase, "S" adjective phrase) and its text with capitals and punctuation.
struct Soz {
    QString kategori;
    QString metin;

    friend bool operator==(const Soz&, const Soz&) = default;
};

// The sayings of the four saying games, read from "assets/sozler/sozler.txt":
// one saying a line as category, "|" and the text; "#" starts a comment.
class SozListesi {
public:
    // The one list of the run, read with the one dictionary.
    static SozListesi& ben();
    // A list of its own (tests), loaded with the given dictionary.
    explicit SozListesi(Sozluk& sozluk);

    // Loads the dictionary (which fills the banned lists), then the sayings,
    // once. False when a file cannot be read: nothing is kept and the next
    // call tries again. A line is skipped when malformed, when its normalised
    // text is empty or when it is banned. A call while another thread loads
    // waits for that load (as Sozluk::yukle).
    bool yukle();
    // In file order; empty until a load has found sayings.
    const std::vector<Soz>& sozler() const { return _sozler; }

private:
    Sozluk& _sozluk;
    std::vector<Soz> _sozler;
    std::mutex _yukleme;
};
