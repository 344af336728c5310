"""Turns a set of filled pixels into TrueType contours without inner seams."""

# Sides of the pixel whose lower-left corner is (0, 0), walked clockwise with
# y pointing up, which is the winding TrueType expects for filled areas.
_PIXEL_SIDES = (((0, 0), (0, 1)), ((0, 1), (1, 1)), ((1, 1), (1, 0)), ((1, 0), (0, 0)))


def _boundary_edges(pixels):
    """Sides that separate a filled pixel from an empty one: a side shared by
    two filled pixels is walked both ways and cancels out."""
    edges = set()
    for x, y in pixels:
        for (ax, ay), (bx, by) in _PIXEL_SIDES:
            edge = ((x + ax, y + ay), (x + bx, y + by))
            reverse = (edge[1], edge[0])
            if reverse in edges:
                edges.remove(reverse)
            else:
                edges.add(edge)
    return edges


def _direction(start, end):
    return (end[0] - start[0], end[1] - start[1])


def _next_edge(outgoing, arrival, point):
    """Picks the edge leaving `point`. Where two pixels touch only at a corner
    the walk turns right, keeping to the pixel it came along, so every contour
    stays a simple polygon."""
    ends = outgoing[point]
    if len(ends) > 1:
        right_turn = (arrival[1], -arrival[0])
        ends.sort(key=lambda end: _direction(point, end) != right_turn)
    return ends.pop(0)


def _drop_straight_points(points):
    """Keeps only the corners of a closed polygon of unit steps."""
    corners = []
    count = len(points)
    for i, point in enumerate(points):
        before = _direction(points[i - 1], point)
        after = _direction(point, points[(i + 1) % count])
        if before != after:
            corners.append(point)
    return corners


def pixel_contours(pixels):
    """Returns closed polygons (lists of corner points) covering `pixels`, a
    set of (x, y) cells with y up: outlines clockwise, holes counter-clockwise."""
    outgoing = {}
    for start, end in sorted(_boundary_edges(pixels)):
        outgoing.setdefault(start, []).append(end)
    contours = []
    while outgoing:
        start = min(outgoing)
        points = [start]
        point = _next_edge(outgoing, (0, 1), start)
        arrival = _direction(start, point)
        while point != start:
            points.append(point)
            following = _next_edge(outgoing, arrival, point)
            arrival = _direction(point, following)
            point = following
        outgoing = {key: ends for key, ends in outgoing.items() if ends}
        contours.append(_drop_straight_points(points))
    return contours
