#pragma once

#include <QMetaObject>
#include <QStringList>
#include <QWidget>

#include <vector>

class QLabel;
class QPlainTextEdit;

// The network test: the room host and the room client of this device as they
// are now, and the network log, which it can clear. It keeps nothing of its
// own and follows the host, the client, the log and the session as they
// change.
class AgTestEkrani : public QWidget {
    Q_OBJECT
public:
    explicit AgTestEkrani(QWidget* ebeveyn = nullptr);
    ~AgTestEkrani() override;

    // The status card's text.
    QString durum() const;
    // The log's box, one line of the log a line.
    QPlainTextEdit* gunluk() const { return _gunluk; }

private:
    // The status card's text from the host, the client and the session as they are now.
    static QString durumMetni();
    void yenile();

    QLabel* _durum;
    QPlainTextEdit* _gunluk;
    QStringList _gosterilen;
    std::vector<QMetaObject::Connection> _dinlemeler;
};
