#pragma once

#include <QWidget>

#include <functional>
#include <vector>

class QAbstractButton;

// The row of emote chips (under the room's player list, under the figure in
// the character editor), one per emote in the emote table's order; a chip
// reports the index of its emote's pose. Chips wrap onto further rows, centred.
class HareketSeridi : public QWidget {
    Q_OBJECT
public:
    explicit HareketSeridi(std::function<void(int pozIndeksi)> hareketSecildi, QWidget* ebeveyn = nullptr);

    const std::vector<QAbstractButton*>& cipler() const { return _cipler; }
    // Shows the chip of the emote whose pose has this index as chosen (orange);
    // any other index leaves every chip unchosen.
    void seciliAyarla(int pozIndeksi);
    int secili() const { return _secili; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int genislik) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* olay) override;

private:
    // Places the chips for a width; answers the height they take.
    int yerlestir(int genislik, bool uygula) const;

    std::function<void(int)> _hareketSecildi;
    std::vector<QAbstractButton*> _cipler;
    std::vector<int> _pozlar;  // each chip's pose index
    int _secili = 0;
};
