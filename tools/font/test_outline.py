import unittest

from outline import pixel_contours


def signed_area(contour):
    """Positive for counter-clockwise contours, y up."""
    return sum(
        x0 * y1 - x1 * y0
        for (x0, y0), (x1, y1) in zip(contour, contour[1:] + contour[:1])
    ) / 2


class PixelContoursTest(unittest.TestCase):
    CASES = [
        # name, pixels, corner counts sorted, signed areas sorted
        ("single pixel", {(0, 0)}, [4], [-1]),
        ("bar merges into one rectangle", {(0, 0), (1, 0), (2, 0)}, [4], [-3]),
        ("block merges into one rectangle", {(x, y) for x in range(2) for y in range(3)}, [4], [-6]),
        ("L shape", {(0, 0), (1, 0), (0, 1), (0, 2)}, [6], [-4]),
        ("corner-touching pixels stay apart", {(0, 0), (1, 1)}, [4, 4], [-1, -1]),
        ("ring has a counter-clockwise hole", {(x, y) for x in range(3) for y in range(3)} - {(1, 1)}, [4, 4], [-9, 1]),
        ("no pixels", set(), [], []),
    ]

    def test_cases(self):
        for name, pixels, corners, areas in self.CASES:
            with self.subTest(name):
                contours = pixel_contours(pixels)
                self.assertEqual(sorted(len(c) for c in contours), corners)
                self.assertEqual(sorted(signed_area(c) for c in contours), areas)

    def test_contours_are_simple_and_axis_aligned(self):
        pixels = {(0, 0), (1, 1), (2, 0), (1, 2), (0, 2), (2, 2)}
        for contour in pixel_contours(pixels):
            self.assertEqual(len(set(contour)), len(contour))
            for (x0, y0), (x1, y1) in zip(contour, contour[1:] + contour[:1]):
                self.assertTrue(x0 == x1 or y0 == y1)


if __name__ == "__main__":
    unittest.main()
