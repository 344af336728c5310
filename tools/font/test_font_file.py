import pathlib
import runpy
import tempfile
import unittest
from types import SimpleNamespace

from fontTools.ttLib import TTFont

HERE = pathlib.Path(__file__).resolve().parent


def load_generator():
    return SimpleNamespace(**runpy.run_path(str(HERE / "generate"), run_name="generate"))


class FontFileTest(unittest.TestCase):
    generator = load_generator()

    def test_committed_font_is_what_the_generator_makes(self):
        with tempfile.TemporaryDirectory() as folder:
            fresh = pathlib.Path(folder) / "Font04B.ttf"
            self.generator.build_font().save(str(fresh))
            self.assertEqual(fresh.read_bytes(), self.generator.DEFAULT_OUTPUT.read_bytes())

    def test_tables_name_and_map_the_font(self):
        font = TTFont(str(self.generator.DEFAULT_OUTPUT))
        names = font["name"]
        self.assertEqual(names.getDebugName(1), "Font04B")
        self.assertEqual(names.getDebugName(2), "Regular")
        cmap = font.getBestCmap()
        for text in ["Score: 805", "Stamina", "ÁÇÃÉÕ", " "]:
            with self.subTest(text):
                self.assertTrue(all(ord(char) in cmap for char in text))
        self.assertEqual(font.getGlyphOrder()[0], ".notdef")
        self.assertEqual((font["hhea"].ascent, font["hhea"].descent), (1024, -256))
        self.assertLess(self.generator.DEFAULT_OUTPUT.stat().st_size, 64 * 1024)


if __name__ == "__main__":
    unittest.main()
