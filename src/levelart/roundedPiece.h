#pragma once

#include <utility>
#include <vector>

// The top-left corners of equal cells, in board pixels.
using cellCorners = std::vector<std::pair<int, int>>;

// A set of cells drawn as one piece: pulled in from its outer edges by a gap, convex corners
// rounded, and no seam where two cells of the piece touch. Cells join when one starts exactly
// one cell width or height from another, so pieces off the grid work too.
class roundedPiece {
public:
    roundedPiece(const cellCorners& cells, int cellWidth, int cellHeight, float gap, float radius);

    struct probe {
        float distance;  // signed, negative inside; exact up to about one cell away
        float nx;        // unit direction out of the piece at the nearest outline point
        float ny;
    };
    probe measure(float x, float y) const;
    // Inside, the distance is only told down to the corner radius: deeper points report that.
    float distance(float x, float y) const { return measure(x, y).distance; }

    bool empty() const { return rects.empty(); }
    // Pixel box of the cells, right and bottom exclusive.
    int left = 0, top = 0, right = 0, bottom = 0;

    // Boxes of pixels, none overlapping another, that hold every pixel of the given box whose
    // centre, moved by up to slack pixels on each axis, measure() finds near the piece. The other
    // pixels of the box measure as far from it, so drawing passes them by: a piece of a few
    // squares far apart costs its squares, not the box around them.
    struct pixelBox {
        long long left, top, right, bottom;
    };
    std::vector<pixelBox> nearBoxes(long long boxLeft, long long boxTop, long long boxRight, long long boxBottom,
                                    float slack) const;

private:
    struct box {
        float x0, y0, x1, y1;
    };
    // A concave corner of the outline, at q, opening toward (sx, sy): the small square there
    // is filled except for a disc, so the corner curves instead of meeting at a point.
    struct fillet {
        float qx, qy, sx, sy;
    };
    // The parts of one bucket, a cell-sized square of the plane: rects[rectBegin, rectEnd) and
    // fillets[filletBegin, filletEnd), in the order they were made.
    struct bucket {
        int i, j;
        int rectBegin, rectEnd, filletBegin, filletEnd;
    };
    // The parts measure() weighs for a point of bucket (bx, by): those of the buckets two around it
    // and the fillets of those one around it, as runs of the lists.
    struct neighbourhood {
        bool filled = false;
        int own = -1;  // the bucket of the point itself, in buckets, or -1
        int bx = 0, by = 0;
        int rectRuns = 0, filletRuns = 0;
        std::pair<int, int> rects[25];
        std::pair<int, int> fillets[9];
    };
    std::pair<int, int> bucketOf(float x, float y) const;
    const neighbourhood& around(int bx, int by) const;
    const bucket* find(int i, int j) const;
    void sortIntoBuckets(std::vector<std::pair<std::pair<int, int>, box>>& madeRects,
                         std::vector<std::pair<std::pair<int, int>, fillet>>& madeFillets);

    int w;
    int h;
    float round;
    float bend;
    std::vector<box> rects;  // the piece shrunk by gap + radius; the outline lies radius away
    std::vector<fillet> fillets;
    std::vector<bucket> buckets;  // by row j, then column i
    // Every pixel asks for the 25 buckets around it: a table over the buckets' span answers at
    // once, when the piece fills its span well enough for one; else a search of the sorted list.
    int tableLeft = 0, tableTop = 0, tableWidth = 0, tableHeight = 0;
    std::vector<int> table;  // index in buckets, or -1
    // The last neighbourhood looked up: the pixels of a bucket share it. A piece is drawn by one
    // thread, so measure() may keep it.
    mutable neighbourhood near_;
};
