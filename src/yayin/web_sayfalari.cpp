#include "yayin/web_sayfalari.h"

namespace web_sayfalari {

QByteArray giris()
{
    // The room name is put in as text, never as markup: it comes from a player.
    return QByteArrayLiteral(R"HTML(<!DOCTYPE html>
<html lang="tr">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Kovirta</title>
<style>
html, body { margin: 0; padding: 0; }
body {
  background-color: #fbf6e6;
  background-image: linear-gradient(rgba(47,127,209,0.22) 1px, transparent 1px),
                    linear-gradient(90deg, rgba(47,127,209,0.22) 1px, transparent 1px);
  background-size: 24px 24px;
  font-family: "Patrick Hand", "Segoe Print", "Comic Sans MS", cursive;
  color: #2b2a33;
}
.sutun { max-width: 520px; margin: 0 auto; padding: 32px 16px; text-align: center; }
h1 { font-size: 60px; margin: 8px 0 0; }
.alt { font-size: 22px; margin: 0 0 28px; }
a.dugme {
  display: block; margin: 18px 0; padding: 18px 16px; color: #fff; text-decoration: none;
  font-size: 28px; border: 3px solid #2b2a33; border-radius: 14px; box-shadow: 3px 4px 0 #2b2a33;
}
a.dugme small { display: block; font-size: 17px; margin-top: 4px; }
.yesil { background: #2fa85a; }
.turuncu { background: #f0a21b; }
#durum {
  margin-top: 26px; padding: 14px; font-size: 21px; background: #ffe680;
  border: 2px dashed #2b2a33; border-radius: 10px;
}
</style>
</head>
<body>
<div class="sutun">
<h1>Kovirta</h1>
<p class="alt">Hep birlikte, kalemle.</p>
<a class="dugme yesil" href="/oyun/">Oyuncu olarak katıl<small>Adını ve karakterini seç, odaya gir</small></a>
<a class="dugme turuncu" href="/tv">Ana ekran olarak kullan<small>TV gibi: oyunu büyük ekranda göster</small></a>
<div id="durum">Oda aranıyor…</div>
</div>
<script>
(function () {
  var kutu = document.getElementById('durum');
  function yaz(metin) {
    if ('textContent' in kutu) kutu.textContent = metin; else kutu.innerText = metin;
  }
  function sor() {
    var x = new XMLHttpRequest();
    x.onreadystatechange = function () {
      if (x.readyState !== 4) return;
      if (x.status === 0) { yaz('Sunucuya ulaşılamıyor…'); return; }
      var o;
      try { o = JSON.parse(x.responseText); } catch (e) { return; }
      if (!o) return;
      if (o['var'] === true) {
        yaz((o.sifreli === true ? '\uD83D\uDD12 ' : '') + o.ad + ' · ' + o.n + ' kişi');
      } else if (o['var'] === false) {
        yaz('Oda henüz kurulmadı. Oda sahibi uygulamada "Oda kur"a basınca burada görünür.');
      }
    };
    x.onerror = function () { yaz('Sunucuya ulaşılamıyor…'); };
    x.open('GET', '/oda?t=' + new Date().getTime(), true);
    x.send(null);
  }
  sor();
  setInterval(sor, 2500);
})();
</script>
</body>
</html>
)HTML");
}

QByteArray tv()
{
    return QByteArrayLiteral(R"HTML(<!DOCTYPE html>
<html lang="tr">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Kovirta TV</title>
<style>
html, body { margin: 0; padding: 0; width: 100%; height: 100%; background: #000; overflow: hidden; }
#kare { position: absolute; left: 0; top: 0; width: 100%; height: 100%; object-fit: contain; }
#durum { position: absolute; left: 12px; top: 8px; color: #ddd; font: 20px sans-serif; }
#dugmeler { position: absolute; right: 12px; top: 8px; text-align: right; }
#dugmeler button {
  display: block; margin: 0 0 8px auto; padding: 8px 14px; font: 18px sans-serif;
  color: #fff; background: #444; border: 0; border-radius: 8px;
}
#ses.acik { background: #2fa85a; }
</style>
</head>
<body>
<img id="kare" alt="">
<div id="durum">Kovirta TV - kare bekleniyor...</div>
<div id="dugmeler"><button id="tam">⛶ Tam ekran</button><button id="ses">Sesi aç</button></div>
<script>
(function () {
  var kare = document.getElementById('kare');
  var durum = document.getElementById('durum');
  var tam = document.getElementById('tam');
  var sesDugmesi = document.getElementById('ses');
  var bosResim = 'data:image/gif;base64,R0lGODlhAQABAAAAACw=';

  function simdi() { return new Date().getTime(); }
  function yaz(metin) {
    if ('textContent' in durum) durum.textContent = metin; else durum.innerText = metin;
  }

  // Stream mode first; polling is the fallback for browsers without MJPEG.
  var akista = false;
  var akisNo = 0;

  function akisiBaslat() {
    akista = true;
    var no = ++akisNo;
    var geldi = false;
    function ilkKare() {
      if (no !== akisNo || geldi) return;
      geldi = true;
      yaz('');
    }
    kare.onload = ilkKare;
    kare.onerror = function () {
      if (akista && no === akisNo) yoklamayaGec();
    };
    kare.src = '/tv-akis.mjpg?t=' + simdi();
    // Some browsers fire no load event for a stream that never ends: a decoded
    // first frame shows in the picture's size.
    var bak = setInterval(function () {
      if (no !== akisNo || geldi) { clearInterval(bak); return; }
      if (kare.naturalWidth > 0) ilkKare();
    }, 200);
    setTimeout(function () {
      if (akista && no === akisNo && !geldi) yoklamayaGec();
    }, 6000);
  }

  var yukleniyor = false;
  var yoklamaSayaci = 0;

  function yokla() {
    if (yukleniyor) return;
    yukleniyor = true;
    var resim = new Image();
    resim.onload = function () {
      yukleniyor = false;
      resim.id = 'kare';
      kare.parentNode.replaceChild(resim, kare);
      kare = resim;
      yaz('');
    };
    resim.onerror = function () {
      yukleniyor = false;
      yaz('Kovirta TV - kare yok, bekleniyor...');
    };
    resim.src = '/kare.jpg?t=' + (++yoklamaSayaci) + '_' + simdi();
  }

  function yoklamayaGec() {
    akista = false;
    akisNo++;
    kare.onload = null;
    kare.onerror = null;
    kare.src = bosResim;
    yokla();
    setInterval(yokla, 700);
  }

  var sesAcik = false;

  function cal(dosya, yuzde, ms) {
    try {
      var ses = new Audio('/ses/' + dosya);
      ses.volume = yuzde / 100;
      if (ms >= 20000) ses.loop = true;
      var soz = ses.play();
      if (soz && soz['catch']) soz['catch'](function () {});
      if (ms > 0) {
        setTimeout(function () {
          try { ses.pause(); } catch (e) {}
        }, ms);
      }
    } catch (e) {}
  }

  var son = -1;
  var hatalar = 0;

  function olaylariSor() {
    var x = new XMLHttpRequest();
    x.onreadystatechange = function () {
      if (x.readyState !== 4) return;
      if (x.status !== 200) { hatalar++; return; }
      var o;
      try { o = JSON.parse(x.responseText); } catch (e) { return; }
      if (!o || typeof o.n !== 'number') return;
      if (hatalar > 4 && akista) akisiBaslat();
      hatalar = 0;
      if (son !== -1 && sesAcik && o.o) {
        for (var i = 0; i < o.o.length; i++) cal(o.o[i][1], o.o[i][2], o.o[i][3]);
      }
      son = o.n;
    };
    x.open('GET', '/tv-olay?son=' + son + '&t=' + simdi(), true);
    x.send(null);
  }

  sesDugmesi.onclick = function () {
    sesAcik = !sesAcik;
    if (sesAcik) {
      sesDugmesi.innerHTML = 'Ses açık';
      sesDugmesi.className = 'acik';
      cal('bip.wav', 30, 400);
    } else {
      sesDugmesi.innerHTML = 'Sesi aç';
      sesDugmesi.className = '';
    }
  };

  function tamEkranda() {
    return !!(document.fullscreenElement || document.webkitFullscreenElement ||
              document.mozFullScreenElement || document.msFullscreenElement);
  }
  tam.onclick = function () {
    var k = document.documentElement;
    var islem;
    if (tamEkranda()) {
      islem = document.exitFullscreen || document.webkitExitFullscreen ||
              document.mozCancelFullScreen || document.msExitFullscreen;
      if (islem) islem.call(document);
    } else {
      islem = k.requestFullscreen || k.webkitRequestFullscreen ||
              k.mozRequestFullScreen || k.msRequestFullscreen;
      if (islem) islem.call(k);
    }
  };
  function tamGuncelle() { tam.style.display = tamEkranda() ? 'none' : ''; }
  if (document.addEventListener) {
    var olaylar = ['fullscreenchange', 'webkitfullscreenchange', 'mozfullscreenchange', 'MSFullscreenChange'];
    for (var i = 0; i < olaylar.length; i++) document.addEventListener(olaylar[i], tamGuncelle, false);
  }

  akisiBaslat();
  olaylariSor();
  setInterval(olaylariSor, 400);
})();
</script>
</body>
</html>
)HTML");
}

QByteArray akisTesti()
{
    return QByteArrayLiteral(R"HTML(<!DOCTYPE html>
<html lang="tr">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Akis ve ses testi</title>
<style>
body { margin: 16px; background: #14182a; color: #e8e8f0; font: 18px sans-serif; }
#akis { display: block; width: 640px; max-width: 100%; margin: 8px 0 16px; background: #000; }
button { margin: 4px 8px 4px 0; padding: 8px 14px; font: 18px sans-serif; }
#gunluk { margin-top: 16px; white-space: pre-wrap; color: #9fe0a0; font: 15px monospace; }
</style>
</head>
<body>
<p>1) Akis testi: kutu soldan saga akiyorsa ve kare sayaci artiyorsa MJPEG calisiyor.</p>
<img id="akis" alt="">
<p>2) Ses testi (once bir kez tikla, tarayici izin verir):</p>
<button id="bip">Bip (wav)</button>
<button id="alkis">Alkis (mp3)</button>
<button id="kahkaha">Kahkaha (mp3)</button>
<button id="olay">Olay (mp3)</button>
<div id="gunluk">Akis bekleniyor...</div>
<script>
(function () {
  var gunluk = document.getElementById('gunluk');
  function metin() { return 'textContent' in gunluk ? gunluk.textContent : gunluk.innerText; }
  function yaz(satir) {
    var yeni = satir + '\n' + metin().substring(0, 600);
    if ('textContent' in gunluk) gunluk.textContent = yeni; else gunluk.innerText = yeni;
  }

  var akis = document.getElementById('akis');
  var ilk = true;
  akis.onload = function () {
    if (!ilk) return;
    ilk = false;
    yaz('Akis: ilk kare geldi.');
  };
  akis.onerror = function () { yaz('Akis: HATA (MJPEG desteklenmiyor olabilir).'); };
  akis.src = '/akis-test.mjpg?fps=8';

  function cal(ad) {
    var ses;
    try { ses = new Audio('/ses/' + ad); } catch (e) { yaz('Ses desteklenmiyor: ' + e); return; }
    ses.onplaying = function () { yaz('Ses calıyor: ' + ad); };
    ses.onerror = function () { yaz('Ses HATA: ' + ad); };
    try {
      var soz = ses.play();
      if (soz && soz['catch']) soz['catch'](function (h) { yaz('Ses engellendi/hata: ' + h); });
    } catch (e) {
      yaz('Ses engellendi/hata: ' + e);
    }
  }
  function dugme(id, ad) { document.getElementById(id).onclick = function () { cal(ad); }; }
  dugme('bip', 'bip.wav');
  dugme('alkis', 'alkis.mp3');
  dugme('kahkaha', 'kahkaha3.mp3');
  dugme('olay', 'olay2.mp3');
})();
</script>
</body>
</html>
)HTML");
}

}  // namespace web_sayfalari
