#!/usr/bin/python3
"""The sense choice of scripts/veri_donustur.py on small fixtures: a plant's
word shown by what the plant bears (the fruit, nut, seed, grain or crop the
source defines under the plant's own sense, "Bu ağacın ... meyvesi"), made to
read on its own; and the close words of a word whose sisters fall to the
filters together (the fruits of one family), which are topped up with words
of the same beginning so that the quiz can still ask it."""

import importlib.util
import pathlib
import tempfile
import unittest

KOK = pathlib.Path(__file__).resolve().parents[2]
_spec = importlib.util.spec_from_file_location("veri_donustur", KOK / "scripts" / "veri_donustur.py")
vd = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(vd)


def anlam(kelime, sira, tanim, ingilizce=()):
    """One sense of kelime in a synset of its own."""
    return vd.Anlam(sira, vd.Synset(f"{kelime}-{sira}", [(kelime, sira)], "n", tanim, [], ["UST"], tuple(ingilizce)),
                    kelime)


def secilen(kelime, *tanimlar, aile=(), adlar=()):
    """The definition anlam_sec shows for kelime, given its senses in order
    (aile: the listed words, adlar: the dictionary's nouns)."""
    s = vd.anlam_sec(kelime, [anlam(kelime, i + 1, t) for i, t in enumerate(tanimlar)], lambda t: False, [],
                     vd.AileDisi(list(aile), (), adlar), {})
    return s.tanim if s else None


class UrunKurali(unittest.TestCase):
    def test_the_crop_reads_on_its_own_by_the_plants_family(self):
        tablo = [
            ("elma", ["Gülgillerden, çiçekleri pembe veya beyaz bir ağaç",
                      "Bu ağacın kabuğu parlak, ufak çekirdekli meyvesi"],
             "Gülgillerden bir ağacın kabuğu parlak, ufak çekirdekli meyvesi"),
            # the crop first in the source, the comma after the possessor dropped
            ("dut", ["Bu ağacın, ak, kara, pembe renkte, sulu meyvesi",
                     "Dutgillerden, yapraklarıyla ipek böceği beslenen ağaç"],
             "Dutgillerden bir ağacın ak, kara, pembe renkte, sulu meyvesi"),
            # the family in any case, of two words, or before another word
            ("buğday", ["Buğdaygillerin örnek bitkisi", "Bu bitkinin öğütülerek un yapılan tanesi"],
             "Buğdaygillerden bir bitkinin öğütülerek un yapılan tanesi"),
            ("sumak", ["Antep fıstığıgillerden, sıcak bölgelerde yetişen bir ağaç",
                       "Bu ağacın yemeklere katılan ekşi meyvesi"],
             "Antep fıstığıgillerden bir ağacın yemeklere katılan ekşi meyvesi"),
            ("biber", ["Patlıcangiller familyasından, otsu bitki", "Bu bitkinin sebze olarak yenilen ürünü"],
             "Patlıcangillerden bir bitkinin sebze olarak yenilen ürünü"),
            # no family named: a tree all the same
            ("kuşburnu", ["Çalılık alanlarda yetişen, pembe çiçekli bir ağaç",
                          "Bu ağacın parlak kırmızı renkli meyvesi"],
             "Bir ağacın parlak kırmızı renkli meyvesi"),
            # a crop that says nothing of its own follows the plant's definition
            ("yulaf", ["Buğdaygillerden, hayvan yemi olarak yetiştirilen otsu bitki", "Bu bitkinin tanesi"],
             "Buğdaygillerden, hayvan yemi olarak yetiştirilen otsu bitki; bu bitkinin tanesi"),
        ]
        for kelime, tanimlar, beklenen in tablo:
            self.assertEqual(secilen(kelime, *tanimlar), beklenen, kelime)

    def test_the_crop_takes_the_plants_place_and_no_other(self):
        # the chestnut's fruit, not the colour of its second sense
        self.assertEqual(secilen("kestane", "Bu ağacın yenebilen kabuklu meyvesi", "Kahverenginin açık bir tonu",
                                 "Kayıngillerden, ılıman iklimlerde yetişen bir orman ağacı"),
                         "Kayıngillerden bir ağacın yenebilen kabuklu meyvesi")
        # a first sense of another kind stays first
        self.assertEqual(secilen("üvez", "Sivrisineğe benzer bir böcek", "Gülgillerden, orta boylu bir ağaç",
                                 "Bu ağacın muşmulaya benzeyen yemişi"), "Sivrisineğe benzer bir böcek")
        # what a plant gives that is no crop leaves the plant shown: its wood,
        # a part of its fruit, its flower
        for kelime, bitki, alt in [("meşe", "Kayıngillerden, kerestesi dayanıklı bir orman ağacı",
                                    "Bu ağaçtan yapılmış olan"),
                                   ("kakao", "İki çeneklilerden, sıcak bölgelerde yetişen bir ağaç",
                                    "Bu ağacın meyvesinin çekirdeği"),
                                   ("menekşe", "Menekşegillerden, çok yıllık otsu bitki",
                                    "Bu bitkinin mor renkli, güzel kokulu çiçeği")]:
            self.assertEqual(secilen(kelime, bitki, alt), bitki, kelime)
        # a crop with no plant beside it refers to nothing
        self.assertIsNone(secilen("yerfıstığı", "Bu bitkinin çerez olarak yenilen tohumu"))

    def test_a_crop_the_family_rule_puts_behind_leaves_the_plant(self):
        self.assertEqual(secilen("arpa", "Buğdaygillerden bir bitki",
                                 "Bu bitkinin ekmek ve bira yapımında kullanılan taneleri", aile=["bira"]),
                         "Buğdaygillerden bir bitki")

    def test_the_crop_is_linked_as_its_plant_when_it_is_not_itself(self):
        # the link is the source's mark of an everyday word (mandalina is no
        # mandal under case endings)
        for urun_bagi, beklenen in [((), ("ENG-agac",)), (("ENG-meyve",), ("ENG-meyve",))]:
            s = vd.anlam_sec("mandalina", [anlam("mandalina", 1, "Turunçgillerden, ılıman iklimlerde yetişen bir ağaç",
                                                 ["ENG-agac"]),
                                           anlam("mandalina", 2, "Bu ağacın turuncu renkli, tatlı meyvesi",
                                                 urun_bagi)],
                             lambda t: False, [], vd.AileDisi([]), {})
            self.assertEqual((s.tanim, s.ingilizce),
                             ("Turunçgillerden bir ağacın turuncu renkli, tatlı meyvesi", beklenen))


class AileKelimesiAnan(unittest.TestCase):
    def test_a_listed_word_named_by_its_relation_to_another_keeps_the_sense_in_place(self):
        adlar = {"karı", "kar", "meme", "cins", "rakı", "kulak"}
        aile = ["karı", "meme", "cinsi", "rakı"]
        # under the possessive of the third person a noun names a wife, a
        # lobe, a genus: the first sense stays first; a listed word that is
        # itself such a form (karı: kar + ı, cinsi: cins + i) too
        tablo = [("markiz", ["Markinin karısı", "İki kişilik, alçak koltuk"]),
                 ("yenge", ["Bir kimsenin kardeşinin, dayısının veya amcasının karısı",
                            "Kadınlar için söylenen bir seslenme sözü"]),
                 ("küpe", ["Kulak memelerine takılan süs eşyası", "Bazı hayvanların boynundan sarkan deri"]),
                 ("ince", ["Kendi cinsinden olanlara göre, dar ve kalınlığı az olan", "Eti, yağı az olan"]),
                 ("atmaca", ["Kanatları geniş ve kısa, yırtıcı kuş cinsi", "Sapan"]),
                 ("boşanmak", ["Karı ve koca mahkeme kararı ile birbirinden ayrılmak",
                               "Hayvan, bağından kurtulmak"]),
                 ("sıyırga", ["Damlardan karı küremeye yarayan araç", "Büyük kürek"])]
        for kelime, tanimlar in tablo:
            self.assertEqual(secilen(kelime, *tanimlar, aile=aile, adlar=adlar), tanimlar[0], kelime)
        # the listed word bare or under a case, and a possessive of no noun
        # the dictionary holds, still put the sense last
        for kelime, tanimlar in [("arak", ["Şeker kamışından elde edilen bir tür rakı", "Derinin sızdırdığı sıvı"]),
                                 ("mastika", ["İçinde sakız bulunan rakıdan bir kadeh", "Sakız ağacının reçinesi"]),
                                 ("zevce", ["Bir erkeğin karısı", "Eş"])]:
            self.assertEqual(secilen(kelime, *tanimlar, aile=aile, adlar=adlar - {"karı"}), tanimlar[1], kelime)


class YakinKelimeler(unittest.TestCase):
    def test_a_word_whose_sisters_fall_together_is_topped_up(self):
        # seven fruits under one head: armut's family sister (elma) falls to
        # the filters and three of the rest have three letters, which the
        # quiz never offers, so armut is topped up with words of its
        # beginning; portakal has three sisters the quiz offers and is not
        meyveler = {
            "elma": "Gülgillerden bir ağacın kırmızı, sarı veya yeşil gevrek meyvesi",
            "armut": "Gülgillerden bir ağacın tatlı ve sulu, yumuşak meyvesi",
            "dut": "Dutgillerden bir ağacın ak, kara, pembe renkte sulu meyvesi",
            "nar": "Nargillerden bir ağacın içi kırmızı taneli yuvarlak yemişi",
            "muz": "Muzgillerden bir bitkinin kalın kabuklu, uzun meyvesi",
            "portakal": "Turunçgillerden bir ağacın turuncu renkli, yuvarlak meyvesi",
            "sumak": "Antep fıstığıgillerden bir ağacın yemeklere katılan ekşi meyvesi",
        }
        basi_bir = {
            "araba": "Tekerlekli bir kara taşıtı", "arazi": "Geniş toprak parçası",
            "arka": "Bir şeyin ön yüzünün karşıtı olan yer", "polis": "Güvenliği sağlayan görevli",
            "pompa": "Sıvıları basınçla iten alet",
        }
        secim = {k: vd.Synset(f"{k}-1", [(k, 1)], "n", t, [], ["MEYVE"], ()) for k, t in meyveler.items()}
        secim.update({k: vd.Synset(f"{k}-1", [(k, 1)], "n", t, [], [f"UST-{k}"], ()) for k, t in basi_bir.items()})
        sira = list(secim)
        with tempfile.TemporaryDirectory() as klasor:
            (pathlib.Path(klasor) / "english_wordnet_version_31.xml").write_text("")
            yakin = vd.turkce_yakinlar(sira, secim, {k: {s.kimlik} for k, s in secim.items()},
                                       vd.IngilizceAg(klasor), {}, {s.kimlik: s.tanim for s in secim.values()})
        self.assertNotIn("elma", yakin["armut"])
        self.assertEqual([k for k in yakin["armut"] if len(k) >= 4], ["portakal", "sumak", "araba", "arazi", "arka"])
        self.assertEqual(yakin["portakal"], ["elma", "armut", "dut", "nar", "muz", "sumak"])


if __name__ == "__main__":
    unittest.main()
