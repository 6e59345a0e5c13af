#!/usr/bin/python3
"""The meanings and close words of scripts/veri_donustur.py on small
fixtures: the close words of a word whose sisters fall to the filters
together (the fruits of one family), which are topped up with words of the
same beginning so that the quiz can still ask it."""

import importlib.util
import pathlib
import tempfile
import unittest

KOK = pathlib.Path(__file__).resolve().parents[2]
_spec = importlib.util.spec_from_file_location("veri_donustur", KOK / "scripts" / "veri_donustur.py")
vd = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(vd)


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
