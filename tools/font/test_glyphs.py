import unittest

from glyphs import ACCENTED, ASCENT_ROWS, DESCENT_ROWS, glyph_pixels
from outline import pixel_contours
from test_outline import signed_area


class GlyphSetTest(unittest.TestCase):
    glyphs = glyph_pixels()

    def test_covers_printable_ascii_and_portuguese_letters(self):
        wanted = [chr(code) for code in range(0x20, 0x7F)] + list("áàâãçéêíóôõúÁÀÂÃÇÉÊÍÓÔÕÚ") + [".notdef"]
        self.assertEqual([key for key in wanted if key not in self.glyphs], [])

    def test_ink_stays_inside_the_line_and_the_advance(self):
        for key, (advance, pixels) in self.glyphs.items():
            with self.subTest(key):
                for x, y in pixels:
                    self.assertTrue(0 <= x < advance, (x, y))
                    self.assertTrue(-DESCENT_ROWS <= y < ASCENT_ROWS, (x, y))

    def test_unmarked_glyphs_keep_the_spacing_column_empty(self):
        for key, (advance, pixels) in self.glyphs.items():
            if key in ACCENTED:
                continue
            with self.subTest(key):
                self.assertTrue(all(x < advance - 1 for x, _ in pixels))

    def test_figures_share_one_advance_so_scores_do_not_shift(self):
        self.assertEqual({self.glyphs[digit][0] for digit in "0123456789"}, {6})

    def test_outlines_cover_exactly_the_inked_pixels(self):
        for key, (_, pixels) in self.glyphs.items():
            with self.subTest(key):
                area = sum(signed_area(contour) for contour in pixel_contours(pixels))
                self.assertEqual(area, -len(pixels))

    def test_look_alike_pairs_differ(self):
        pairs = ["0O", "1l", "1I", "lI", "5S", "8B", "2Z", "6G", "0D"]
        for pair in pairs:
            with self.subTest(pair):
                first, second = (self.glyphs[key][1] for key in pair)
                self.assertGreaterEqual(len(first ^ second), 2)


if __name__ == "__main__":
    unittest.main()
